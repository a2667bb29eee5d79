// The player's progress through the levels: scores, pack progress, level being played, daily records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "progress/scores/ILevelScores.h"
#include "progress/storage/DataValue.h"
#include "progress/storage/IDataStorage.h"
#include "progress/storage/InterfaceObject.h"

namespace onestroke {

// The three tables live in `dataStore` ("ScoreDictionary", "PackCountPassedDictionary",
// "PackLevelIsPlayingDictionary") and are changed in place, so they reach the file at the next save.
// Daily-challenge records live in the preference store, 1 under "daily_challenge_" + ddMMyy when won.
// With an unresolvable `dataStore`, reads give 0 or "" and writes are dropped (the reference logs why).
class LevelScoreStore final : public ILevelScores, public ILogContext {
 public:
  LevelScoreStore() = default;
  explicit LevelScoreStore(InterfaceObject<IDataStorage> store) : dataStore(std::move(store)) {}

  static constexpr const char* formatDate = "ddMMyy";

  // Scores a level once: a level already above 0 keeps its score and its pack's count.
  void SetLevelScore(const std::string& levelId, const std::string& packId, int32_t score) override;
  int32_t GetLevelScore(const std::string& levelId) override;
  void IncreaseLevelCountPassedOfPack(const std::string& packId);
  int32_t GetLevelCountPassedOfPack(const std::string& packId) override;
  bool isPassedAllLevelsOfPack(const std::string& packId, int32_t countPack);
  void SetLevelIsPlaying(const std::string& packId, const std::string& levelId) override;
  std::string LevelIsPlaying(const std::string& packId) override;  // "" when the pack has none

  static std::string keyDate(const DateTime& date);
  bool isDailyChallengePassed(const DateTime& date) const override;
  void SetIsDailyChallengePassed(const DateTime& date, bool isPassed) override;
  float percentMonthlyPassed(const DateTime& date) const override;  // won days / days of the month
  bool monthlyChallengePassed(const DateTime& date) const;

  std::string LogName() const override { return "LevelScoreStore"; }

  InterfaceObject<IDataStorage> dataStore;

 private:
  template <class Map>
  std::shared_ptr<Map> Table(const char* key);
  int CountWonDays(const DateTime& date, bool stopAtFirstMiss) const;
};

}  // namespace onestroke
