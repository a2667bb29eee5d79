// The statistics screen on the main scene's popup layer, and what feeds the statistics: hints spent,
// daily wins (the streak, with a toast once for a new best) and time played in the foreground.
#pragma once

#include "app/MainSceneBuilder.h"
#include "app/PopupLayer.h"
#include "screens/packs/PopupListPacks.h"
#include "screens/stats/PopupStatistics.h"

namespace onestroke {

class GameRun;

void AddStatistics(PopupContext& c);
void OpenStatistics(PopupManager& popups);
// "StatisticsButton" at the left of the pack list's title.
void AddStatisticsButton(PopupListPacks& packs, PopupContext& c);
// The figures as the screen shows them, read now.
StatisticsFigures ReadStatistics(GameRun& run);
// Counts the main scene's hints, daily wins and play time into the run's statistics.
void BindStatistics(Entity& root, GameRun& run, const MainScene& main);

}  // namespace onestroke
