// The play field's value bindings taken from any holder whose fields carry the same names.
#pragma once

#include "app/MainSceneBuilder.h"

namespace onestroke {

template <class Holder>
PlayValues PlayValuesOf(Holder& h) {
  PlayValues p;
  p.hintCount = &h.hintCount;
  p.winCount = &h.winCount;
  p.IsAlreadyWinCurrentLevel = &h.IsAlreadyWinCurrentLevel;
  p.IsAlreadyWinTodayChallenge = &h.IsAlreadyWinTodayChallenge;
  p.isUserPlayingDailyChallengeMode = &h.isUserPlayingDailyChallengeMode;
  p.dailyChallengeDate = &h.dailyChallengeDate;
  p.currentMonth = &h.currentMonth;
  p.currentDay = &h.currentDay;
  p.lastPackIdPlaying = &h.lastPackIdPlaying;
  p.currentLevelPlaying = &h.currentLevelPlaying;
  p.canPreviousLevel = &h.canPreviousLevel;
  p.canNextLevel = &h.canNextLevel;
  p.IsOpenedGuidleDrawFollowDirection = &h.IsOpenedGuidleDrawFollowDirection;
  p.IsOpenedGuidleDrawRepeat = &h.IsOpenedGuidleDrawRepeat;
  return p;
}

}  // namespace onestroke
