// The tutorial's "well done" panel and its hold.
#include "tutorial/TutorialWellDoneView.h"

#include "platform/core/Check.h"
#include "platform/core/Entity.h"

namespace onestroke {

void TutorialWellDoneView::Awake() {
  if (ONESTROKE_BOUND(panel)) panel->SetActive(false);
}

void TutorialWellDoneView::Show() {
  if (_shown) return;  // the win is celebrated once
  _shown = true;
  if (ONESTROKE_BOUND(panel)) panel->SetActive(true);
  StartRoutine(IeHold());
}

bool TutorialWellDoneView::IsShown() const { return _shown; }

void TutorialWellDoneView::Continue() {
  if (!_shown || _finished) return;
  _finished = true;
  onFinished.Raise();
}

Routine TutorialWellDoneView::IeHold() {
  co_await WaitSeconds(holdSeconds);
  Continue();
}

}  // namespace onestroke
