// The hint button's logic: spends one unit of the hint counter and asks for the hint, or reports that
// the counter is empty. Nothing is spent while the board has no level or its level is won.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

class GameView;

class HintCaller : public ComponentOf<HintCaller> {
 public:
  IValueRef<int>* hintCount = nullptr;
  const GameView* gameView = nullptr;   // the board the hint is for
  Event<> actionCallHint;               // a hint was paid for
  Event<> callWhenNotEnoughHintCount;   // the counter is empty
  Event<> onViewUpdateWhenCanHint;
  Event<> onViewUpdateWhenCannotHint;

  void CallHint();
  void RequiredBindings(BindingCheck& check) const override { check(hintCount, "hintCount"); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateView();
  Subscription _hintCountChanged;
};

}  // namespace onestroke
