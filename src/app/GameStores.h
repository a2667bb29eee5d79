// The shared objects of one run of the game: the persisted values seen through the play ports, the
// shipped packs, the colour and dot-theme stores, the game session and the toast channel. They outlive
// every scene; the scene builders bind their components to them.
#pragma once

#include <filesystem>
#include <memory>

#include "app/MainSceneBuilder.h"
#include "app/PersistedValues.h"
#include "app/SavedValuePorts.h"
#include "app/TutorialSceneBuilder.h"
#include "puzzle/colors/LevelColorStore.h"
#include "puzzle/colors/ThemeDotStore.h"
#include "puzzle/level/ContentPacks.h"
#include "puzzle/session/GameViewInstance.h"
#include "widgets/toast/ToastEvent.h"

namespace onestroke {

class GameStores {
 public:
  // Packs, palettes and dot themes come from `contentDir`; the values from the persistent data folder.
  explicit GameStores(const std::filesystem::path& contentDir);
  GameStores(const GameStores&) = delete;
  GameStores& operator=(const GameStores&) = delete;

  PlayBindings Play();
  TutorialBindings Tutorial();

  PersistedValues values;
  ContentPacks packs;

  IntPort hintCount{values.hintCount};
  IntPort winCount{values.winCount};
  BoolPort passedTutorial{values.passedTutorial};
  BoolPort IsAlreadyWinCurrentLevel{values.IsAlreadyWinCurrentLevel};
  BoolPort IsAlreadyWinTodayChallenge{values.IsAlreadyWinTodayChallenge};
  BoolPort isUserPlayingDailyChallengeMode{values.isUserPlayingDailyChallengeMode};
  DatePort dailyChallengeDate{values.dailyChallengeDate};
  DatePort currentMonth{values.currentMonth};
  DatePort currentDay{values.currentDay};
  StringPort lastPackIdPlaying{values.lastPackIdPlaying};
  StringPort currentLevelPlaying{values.currentLevelPlaying};
  BoolPort canPreviousLevel{values.canPreviousLevel};
  BoolPort canNextLevel{values.canNextLevel};
  BoolPort IsOpenedGuidleDrawFollowDirection{values.IsOpenedGuidleDrawFollowDirection};
  BoolPort IsOpenedGuidleDrawRepeat{values.IsOpenedGuidleDrawRepeat};
  BoolPort isDarkMode{values.isDarkMode};
  ColorPort currColorDot{values.currColorDot};
  ColorPort colorwayInActive{values.colorwayInActive};
  IntPort currentBgThemeDotIndex{values.currentBgThemeDotIndex};

  LevelScoresPort scores{values.scores};
  LevelColorStore colors{isDarkMode, currColorDot, colorwayInActive};
  ThemeDotStore themes;
  GameViewInstance session;
  ToastEvent toasts;
};

}  // namespace onestroke
