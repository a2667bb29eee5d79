// Hint button: pay and ask, or report the empty counter; keeps the button's view in step with the counter.
#include "puzzle/play/HintCaller.h"

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "puzzle/play/GameView.h"

namespace onestroke {

void HintCaller::CallHint() {
  ONESTROKE_CHECK(hintCount);
  // A hint needs a level to show on; a won level (its win sequence running) takes none.
  if (!gameView || !gameView->LevelOnBoard() || gameView->IsWon()) return;
  if (hintCount->Value() <= 0) {
    callWhenNotEnoughHintCount.Raise();
    return;
  }
  hintCount->SetValue(hintCount->Value() - 1);
  actionCallHint.Raise();
}

void HintCaller::OnEnable() {
  _hintCountChanged = hintCount->OnDataChanged().Connect([this](int) { UpdateView(); });
  UpdateView();
}

void HintCaller::OnDisable() { _hintCountChanged.Reset(); }

void HintCaller::UpdateView() {
  if (hintCount->Value() > 0)
    onViewUpdateWhenCanHint.Raise();
  else
    onViewUpdateWhenCannotHint.Raise();
}

}  // namespace onestroke
