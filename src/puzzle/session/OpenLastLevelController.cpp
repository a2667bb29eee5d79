// Start-up reopening of the last level played.
#include "puzzle/session/OpenLastLevelController.h"

#include "platform/core/Check.h"
#include "platform/core/Entity.h"

namespace onestroke {

// Start launches a routine that refreshes the flag for today's challenge and then announces the
// last pack and level; opening them is left to the event's listeners.
void OpenLastLevelController::Start() {
  StartRoutine(IeOpenLastLevel());
}

Routine OpenLastLevelController::IeOpenLastLevel() {
  // The session's pack lists are empty until a play field registers, so asking earlier would find
  // nothing to open.
  co_await WaitUntil([this] { return gameViewInstance->Instance != nullptr; });
  if (ONESTROKE_BOUND(IsAlreadyWinTodayChallenge))
    IsAlreadyWinTodayChallenge->SetValue(gameViewInstance->isTodayChallengePassed());
  gameViewInstance->GetLastPackAndLevelUserPlaying(
      [this](const PackPtr& pack, const LevelPtr& level) { lastLevelPlayingEvent.Raise(pack, level); });
}

}  // namespace onestroke
