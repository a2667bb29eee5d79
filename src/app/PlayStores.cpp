// The run's stores.
#include "app/PlayStores.h"

#include "puzzle/colors/PaletteLoader.h"
#include "puzzle/colors/ThemeLoader.h"

namespace onestroke {

// Builds the stores over one set of persisted values, which they refer to rather than own, and
// fills them from the content folder. Theme data that fails to load leaves an empty theme list.
PlayStores::PlayStores(const std::filesystem::path& contentDir, PersistedValues& v)
    : values(v),
      colors(v.isDarkMode, v.currColorDot, v.colorwayInActive),
      themes(v.currentBgThemeDotIndex,
             LoadThemes(contentDir / "themes/themes.json").value_or(std::vector<ThemeDotDataObject>{})),
      uiMode({}, v.isDarkMode,
             {v.colorBackground, v.colorBackgroundTopbar, v.colorBackgDialog, v.colorText1, v.colorText2,
              v.colorCircleBkg, v.colorCardSquareBtn, v.colorDivider}) {
  // Without palettes the stores keep what they were constructed with, and the bindings below are
  // still made.
  if (auto palettes = LoadPalettes(contentDir / "palettes/palettes.json")) {
    colors.SetPalettes(palettes->light, palettes->dark);
    colors.SetColorBlindPalettes(palettes->colorBlindLight, palettes->colorBlindDark);
    uiMode.colors = palettes->interfaceColors;
    // The interface store started with no colours, so it has to recompute them once the loaded
    // ones are in place.
    uiMode.RefreshUiColorByMode();
  }
  colors.isColorBlind = &v.colorBlind;
  statistics.dailyStreak = &v.dailyStreak;
  statistics.dailyStreakLastDay = &v.dailyStreakLastDay;
  statistics.bestDailyStreak = &v.bestDailyStreak;
  statistics.bestStreakCelebrated = &v.bestStreakCelebrated;
  statistics.hintsUsed = &v.hintsUsed;
  statistics.secondsPlayed = &v.secondsPlayed;
}

}  // namespace onestroke
