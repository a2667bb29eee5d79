// The share prompt (share the game for hints; closing it moves the offer to the next 50 wins) and the
// rating prompt. Their buttons are bound by the scene to the sharing and rating services.
#pragma once

#include <algorithm>

#include "platform/core/Event.h"
#include "progress/saved/ValuePorts.h"
#include "screens/popups/Popup.h"

namespace onestroke {

class PopupShareGamePickHint : public ComponentOf<PopupShareGamePickHint, Popup> {
 public:
  static constexpr int kWinsPerStep = 50;
  IValueRef<int>* winCount = nullptr;
  IValueRef<int>* indexStepAskShareGamePickHint = nullptr;  // the offer shows from step x 50 wins
  Event<> shareClick;  // the scene shares the game

  // The step after the prompt closes: the next multiple of 50 wins, and at least one step on.
  static int NextStep(int step, int wins) { return std::max(step + 1, wins / kWinsPerStep + 1); }
  // Bound to the close button: moves the step on, then closes.
  void closeTrigger();
};

class PopupAskUserRateGame : public ComponentOf<PopupAskUserRateGame, Popup> {
 public:
  Event<> rateClick;  // the scene starts the rating
};

}  // namespace onestroke
