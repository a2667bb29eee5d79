// The stores and saved values one run of the play field is bound to, made in one place for the game and
// the scenario tool: ports on the game's persisted values, the level colours, the dot themes and the
// light/dark interface colours.
#pragma once

#include <filesystem>

#include "app/MainSceneBuilder.h"
#include "app/PersistedValues.h"
#include "app/SavedValuePorts.h"
#include "puzzle/colors/LevelColorStore.h"
#include "puzzle/colors/ThemeDotStore.h"
#include "puzzle/colors/UiScreenModeStore.h"

namespace onestroke {

class PlayStores {
 public:
  // Palettes and dot themes come from the content folder; the values from `values`, which outlives this.
  PlayStores(const std::filesystem::path& contentDir, PersistedValues& values);
  PlayValues Values();
  // What a play field on these stores is bound to, with the session, the toast channel and the packs.
  PlayBindings Bindings(GameViewInstance& session, ToastEvent& toasts, PackGroupStore normalPacks,
                        PackGroupStore dailyPacks);

  IntPort hintCount;
  IntPort winCount;
  BoolPort IsAlreadyWinCurrentLevel;
  BoolPort IsAlreadyWinTodayChallenge;
  BoolPort isUserPlayingDailyChallengeMode;
  DatePort dailyChallengeDate;
  DatePort currentMonth;
  DatePort currentDay;
  StringPort lastPackIdPlaying;
  StringPort currentLevelPlaying;
  BoolPort canPreviousLevel;
  BoolPort canNextLevel;
  BoolPort IsOpenedGuidleDrawFollowDirection;
  BoolPort IsOpenedGuidleDrawRepeat;
  BoolPort isDarkMode;
  ColorPort currColorDot;
  ColorPort colorwayInActive;
  IntPort currentBgThemeDotIndex;
  LevelScoresPort scores;
  LevelColorStore colors{isDarkMode, currColorDot, colorwayInActive};
  ThemeDotStore themes;
  // The eight interface colours, light or dark.
  ColorPort colorBackground, colorBackgroundTopbar, colorBackgDialog, colorText1, colorText2, colorCircleBkg,
      colorCardSquareBtn, colorDivider;
  UiScreenModeStore uiMode;
};

}  // namespace onestroke
