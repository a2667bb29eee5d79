// Binding of the play field's ports to the persisted values.
#include "app/PersistedPlayPorts.h"

#include "app/PlayValuesOf.h"

namespace onestroke {

// Copies the persisted ports the play field needs out of the full table, then hands them over as a
// set of pointers. The constructor takes each port from the field of the same name, and Values()
// points into this object, not into the table.
PersistedPlayPorts::PersistedPlayPorts(const PersistedValues& v)
    : hintCount(v.hintCount),
      winCount(v.winCount),
      IsAlreadyWinCurrentLevel(v.IsAlreadyWinCurrentLevel),
      IsAlreadyWinTodayChallenge(v.IsAlreadyWinTodayChallenge),
      isUserPlayingDailyChallengeMode(v.isUserPlayingDailyChallengeMode),
      dailyChallengeDate(v.dailyChallengeDate),
      currentMonth(v.currentMonth),
      currentDay(v.currentDay),
      lastPackIdPlaying(v.lastPackIdPlaying),
      currentLevelPlaying(v.currentLevelPlaying),
      canPreviousLevel(v.canPreviousLevel),
      canNextLevel(v.canNextLevel),
      IsOpenedGuidleDrawFollowDirection(v.IsOpenedGuidleDrawFollowDirection),
      IsOpenedGuidleDrawRepeat(v.IsOpenedGuidleDrawRepeat),
      isDarkMode(v.isDarkMode),
      currColorDot(v.currColorDot),
      colorwayInActive(v.colorwayInActive),
      currentBgThemeDotIndex(v.currentBgThemeDotIndex),
      scores(v.scores) {}

// The returned pointers aim at this object's own members, so it must outlive whatever holds them.
PlayValues PersistedPlayPorts::Values() { return PlayValuesOf(*this); }

}  // namespace onestroke
