// Win-count triggers: reports the milestones of the win count and, from a threshold on, asks for the
// rating prompt at every win while the network is reachable, until the prompt has been used.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

class ActionByWinCount : public ComponentOf<ActionByWinCount> {
 public:
  IValueRef<int>* winCount = nullptr;
  IValueRef<bool>* isAlreadyCallRateAndReview = nullptr;  // optional: the rating prompt has been used
  int levelsWinThenShowRate = 0;  // win count from which the rating prompt is asked for
  std::vector<int> winCountsToReport;  // milestones; a value listed twice is reported twice
  Event<> actionAskRate;
  Event<int> sendEventWinCount;

  void RequiredBindings(BindingCheck& check) const override { check(winCount, "winCount"); }
  void OnEnable() override;
  void OnDisable() override { _winCountChanged.Reset(); }

 private:
  void OnWinCountChanged(int count);
  Subscription _winCountChanged;
};

}  // namespace onestroke
