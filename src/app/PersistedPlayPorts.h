// The persisted values seen through the play field's ports: what the game's main scene binds the play
// field, the session, the colour stores and the dot themes to (tools and tests bind PlayStores' in-memory
// values instead).
#pragma once

#include "app/MainSceneBuilder.h"
#include "app/PersistedValues.h"
#include "app/SavedValuePorts.h"

namespace onestroke {

struct PersistedPlayPorts {
  explicit PersistedPlayPorts(const PersistedValues& v);
  PersistedPlayPorts(const PersistedPlayPorts&) = delete;
  PersistedPlayPorts& operator=(const PersistedPlayPorts&) = delete;

  // The play field's values, all bound to the persisted objects.
  PlayValues Values();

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
  // For LevelColorStore and ThemeDotStore.
  BoolPort isDarkMode;
  ColorPort currColorDot;
  ColorPort colorwayInActive;
  IntPort currentBgThemeDotIndex;
  LevelScoresPort scores;
};

}  // namespace onestroke
