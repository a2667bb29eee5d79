// The win-count triggers.
#include "progress/triggers/ActionByWinCount.h"

#include "platform/core/Entity.h"
#include "platform/core/Device.h"
#include "platform/core/Runtime.h"

namespace onestroke {

// Each change of the win count is checked against the milestones, then against the conditions for
// the rating prompt; the subscription runs from OnEnable to OnDisable.
void ActionByWinCount::OnEnable() {
  _winCountChanged = winCount->OnDataChanged().Connect([this](int count) { OnWinCountChanged(count); });
}

void ActionByWinCount::OnWinCountChanged(int count) {
  for (int milestone : winCountsToReport)
    if (milestone == count) sendEventWinCount.Raise(count);
  // Without a bound flag the prompt counts as unused and stays eligible.
  if (isAlreadyCallRateAndReview && isAlreadyCallRateAndReview->Value()) return;
  if (winCount->Value() >= levelsWinThenShowRate && Runtime::Device().IsNetworkReachable()) actionAskRate.Raise();
}

}  // namespace onestroke
