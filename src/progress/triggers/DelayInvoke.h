// A delayed hook: each TriggerShow raises `action` once after `delay` seconds of game time.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace onestroke {

class DelayInvoke : public ComponentOf<DelayInvoke> {
 public:
  float delay = 0;  // seconds of game time
  Event<> action;

  // Starts its own wait: calls in quick succession raise `action` once each.
  void TriggerShow() { StartRoutine(IeInvoke()); }
  // Drops every pending wait (deactivating the component does too).
  void StopInvoke() { StopAllRoutines(); }

 private:
  Routine IeInvoke() {
    co_await WaitSeconds(delay);
    action.Raise();
  }
};

}  // namespace onestroke
