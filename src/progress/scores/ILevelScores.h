// Level scores, the level being played per pack and daily-challenge records, as the game's parts see
// them (LevelScoreStore keeps them; tests may hold them in memory).
#pragma once

#include <string>

#include "platform/core/DateTime.h"

namespace onestroke {

class ILevelScores {
 public:
  virtual ~ILevelScores() = default;
  virtual void SetLevelScore(const std::string& levelId, const std::string& packId, int score) = 0;
  virtual int GetLevelScore(const std::string& levelId) = 0;
  virtual void SetLevelIsPlaying(const std::string& packId, const std::string& levelId) = 0;
  virtual std::string LevelIsPlaying(const std::string& packId) = 0;
  virtual int GetLevelCountPassedOfPack(const std::string& packId) = 0;
  virtual bool isDailyChallengePassed(const DateTime& day) const = 0;
  virtual void SetIsDailyChallengePassed(const DateTime& day, bool isPassed) = 0;
  // Days of `month`'s month won, divided by its number of days.
  virtual float percentMonthlyPassed(const DateTime& month) const = 0;
};

}  // namespace onestroke
