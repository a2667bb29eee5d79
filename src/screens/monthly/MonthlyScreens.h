// The view of the monthly challenge board, built on the standard popup view.
#pragma once

#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"
#include "screens/monthly/PopupMonthChallenge.h"
#include "screens/popups/PopupLook.h"

namespace onestroke {

// What the board reads; all of it outlives the popup.
struct MonthChallengeBindings {
  ILevelScores* scores = nullptr;
  const PacksColorStore* colors = nullptr;
  IValueRef<DateTime>* currentMonth = nullptr;
  IValueRef<DateTime>* currentDay = nullptr;
};

// The board under `layer`: a scroll list of year boards ("Year:YYYY"), each with its month buttons
// ("Month:YYYY-MM"); "CloseButton" closes it.
PopupMonthChallenge* BuildMonthChallenge(Entity& layer, const PopupKit& kit, const MonthChallengeBindings& b);

}  // namespace onestroke
