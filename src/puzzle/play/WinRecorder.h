// Records a won level, listening to the play field's win: its score in pack mode, the day's record in
// daily-challenge mode, and whether today's challenge is now won.
#pragma once

#include <memory>

#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"

namespace onestroke {

class GameViewInstance;
class LevelData;

struct WinRecorder {
  ILevelScores* levelScoreStore = nullptr;
  // The game session: its mode and current pack. None on the tutorial board, whose level scores in its
  // own pack.
  const GameViewInstance* gameViewInstance = nullptr;
  IValueRef<bool>* IsAlreadyWinTodayChallenge = nullptr;

  void Record(const std::shared_ptr<LevelData>& level) const;
};

}  // namespace onestroke
