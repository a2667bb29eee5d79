// The stores one run of the play field is bound to, made in one place for the game and the scenario
// tool: the game's persisted values, the level colours, the dot themes and the light/dark interface
// colours.
#pragma once

#include <filesystem>

#include "app/PersistedValues.h"
#include "progress/stats/PlayStatistics.h"
#include "puzzle/colors/LevelColorStore.h"
#include "puzzle/colors/ThemeDotStore.h"
#include "puzzle/colors/UiScreenModeStore.h"

namespace onestroke {

class PlayStores {
 public:
  // Palettes and dot themes come from the content folder; the values from `values`, which outlives this.
  PlayStores(const std::filesystem::path& contentDir, PersistedValues& values);

  PersistedValues& values;
  LevelColorStore colors;
  ThemeDotStore themes;
  UiScreenModeStore uiMode;  // the eight interface colours, light or dark
  PlayStatistics statistics;  // over the values' statistics
};

}  // namespace onestroke
