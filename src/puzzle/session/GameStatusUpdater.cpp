// Play-screen status: counter text, previous/next availability, last pack, first-time guides.
#include "puzzle/session/GameStatusUpdater.h"

#include "platform/core/Entity.h"

#include <algorithm>

#include <fmt/format.h>

namespace onestroke {

// Each level setup turns the session's state into bound values: the counter text and, for a pack,
// its id, then whether next and previous can be used. The level's edges are then searched, and a
// one-way or repeated edge starts a delayed guide if that guide's flag is still unset. The counter
// prints its numbers as given, so callers pass a position counted from 1.
std::string LevelCounterText(int position, int count) { return fmt::format("{}/{}", position, count); }

void GameStatusUpdater::TriggerSetup(const LevelPtr& levelData) {
  if (!levelData || !gameViewInstance) return;
  if (gameViewInstance->isUserPlayingDailyChallengeMode()) {
    const DateTime day = gameViewInstance->dayChallenge();
    currentLevelPlaying->SetValue(LevelCounterText(day.Day(), DateTime::DaysInMonth(day.Year(), day.Month())));
  } else if (const PackPtr& pack = gameViewInstance->CurrentPack()) {
    // The index counts from 0, hence the added 1: index 4 in a pack of 20 reads "5/20".
    currentLevelPlaying->SetValue(LevelCounterText(pack->IndexOfLevelData(*levelData) + 1, pack->CountLevels()));
    lastPackIdPlaying->SetValue(pack->GetId());
  }
  UpdateCanPreviousAndCanNext();
  const auto& edges = levelData->edges;
  if (!directionGuideShown->Value() &&
      std::any_of(edges.begin(), edges.end(), [](const LevelEdge& e) { return e.isLock; }))
    StartRoutine(IeShowGuideLater(kDirectionGuideDelay, OpenDrawFollowDirectionEvent, *directionGuideShown));
  if (!repeatGuideShown->Value() &&
      std::any_of(edges.begin(), edges.end(), [](const LevelEdge& e) { return e.repeat > 1; }))
    StartRoutine(IeShowGuideLater(kRepeatGuideDelay, OpenDrawRepeatEvent, *repeatGuideShown));
}

void GameStatusUpdater::UpdateCanPreviousAndCanNext() {
  canNextLevel->SetValue(gameViewInstance->CanNextLevel());
  canPreviousLevel->SetValue(gameViewInstance->CanPreviousLevel());
}

// The event and the flag are held by reference across the wait, so both must outlive the routine.
// The flag is set before the event is raised, so listeners already find the guide marked as shown.
Routine GameStatusUpdater::IeShowGuideLater(float seconds, Event<>& show, IValueRef<bool>& shown) {
  co_await WaitSeconds(seconds);
  shown.SetValue(true);
  show.Raise();
}

}  // namespace onestroke
