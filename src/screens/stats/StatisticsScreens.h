// The statistics screen's view, built on the standard popup view.
#pragma once

#include "screens/popups/PopupLook.h"
#include "screens/stats/PopupStatistics.h"

namespace onestroke {

// Rows "levelsWon", "dailyWon", "streak", "bestStreak", "hintsUsed", "timePlayed", then one row a pack.
PopupStatistics* BuildStatistics(Entity& layer, const PopupKit& kit);

}  // namespace onestroke
