// Level scores and pack tables in the keyed storage; daily records in the preference store.
#include "progress/scores/LevelScoreStore.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace onestroke {

// Keeps the player's progress, reading and writing each table through this helper. Table returns a
// shared map that callers edit through the pointer, so they make no separate call to store a
// change. It gives null only when no storage is bound, which each caller tests before use. A first
// positive score also raises the pack's count, and the monthly results are counted day by day from
// the preference store.
template <class Map>
std::shared_ptr<Map> LevelScoreStore::Table(const char* key) {
  IDataStorage* storage = dataStore.Value();
  if (!storage) return nullptr;
  std::shared_ptr<Map> table;
  try {
    table = storage->GetData<std::shared_ptr<Map>>(key, std::make_shared<Map>());
  } catch (const InvalidCastError& e) {
    Log::Error(std::string(e.what()) + "; the table starts again");
  }
  if (!table) {  // a stored null or a value of another kind: start the table again
    table = std::make_shared<Map>();
    storage->SetData(key, table);
  }
  return table;
}

void LevelScoreStore::SetLevelScore(const std::string& levelId, const std::string& packId, int32_t score) {
  // Because of this early return a replay cannot count twice for the pack: scores 3 and then 5 for
  // one level leave 3 stored and the count raised once.
  if (GetLevelScore(levelId) > 0) return;
  auto scores = Table<IntMap>("ScoreDictionary");
  if (!scores) return;
  (*scores)[levelId] = score;
  IncreaseLevelCountPassedOfPack(packId);
}

int32_t LevelScoreStore::GetLevelScore(const std::string& levelId) {
  auto scores = Table<IntMap>("ScoreDictionary");
  if (!scores) return 0;
  auto it = scores->find(levelId);
  return it == scores->end() ? 0 : it->second;
}

void LevelScoreStore::IncreaseLevelCountPassedOfPack(const std::string& packId) {
  // A pack not yet in the table starts at 0 through operator[], so its first passed level gives 1.
  if (auto counts = Table<IntMap>("PackCountPassedDictionary")) ++(*counts)[packId];
}

int32_t LevelScoreStore::GetLevelCountPassedOfPack(const std::string& packId) {
  auto counts = Table<IntMap>("PackCountPassedDictionary");
  if (!counts) return 0;
  auto it = counts->find(packId);
  return it == counts->end() ? 0 : it->second;
}

bool LevelScoreStore::isPassedAllLevelsOfPack(const std::string& packId, int32_t countPack) {
  // With countPack at 0 or below this is true even for a pack never played.
  return GetLevelCountPassedOfPack(packId) >= countPack;
}

void LevelScoreStore::SetLevelIsPlaying(const std::string& packId, const std::string& levelId) {
  if (auto playing = Table<StringMap>("PackLevelIsPlayingDictionary")) (*playing)[packId] = levelId;
}

std::string LevelScoreStore::LevelIsPlaying(const std::string& packId) {
  auto playing = Table<StringMap>("PackLevelIsPlayingDictionary");
  if (!playing) return {};
  auto it = playing->find(packId);
  return it == playing->end() ? std::string() : it->second;
}

std::string LevelScoreStore::keyDate(const DateTime& date) { return "daily_challenge_" + date.Format(formatDate); }

bool LevelScoreStore::isDailyChallengePassed(const DateTime& date) const {
  return Runtime::Prefs().GetInt(keyDate(date), 0) > 0;
}

void LevelScoreStore::SetIsDailyChallengePassed(const DateTime& date, bool isPassed) {
  // A lost day is written as 0, which reads back the same as a day with no record.
  Runtime::Prefs().SetInt(keyDate(date), isPassed ? 1 : 0);
}

// Uses only the year and month of the date. With days 1, 2 and 4 won, the full count is 3, while
// stopping at the first miss gives 2.
int LevelScoreStore::CountWonDays(const DateTime& date, bool stopAtFirstMiss) const {
  const int days = DateTime::DaysInMonth(date.Year(), date.Month());
  int won = 0;
  for (int d = 1; d <= days; ++d) {
    if (isDailyChallengePassed(DateTime::Of(date.Year(), date.Month(), d)))
      ++won;
    else if (stopAtFirstMiss)
      break;
  }
  return won;
}

float LevelScoreStore::percentMonthlyPassed(const DateTime& date) const {
  // The casts prevent integer division, which would turn 15 won days of 30 into 0 instead of 0.5.
  return static_cast<float>(CountWonDays(date, false)) /
         static_cast<float>(DateTime::DaysInMonth(date.Year(), date.Month()));
}

bool LevelScoreStore::monthlyChallengePassed(const DateTime& date) const {
  // Stopping at the first miss is enough, since one missed day already keeps the count below the
  // month's length.
  return CountWonDays(date, true) == DateTime::DaysInMonth(date.Year(), date.Month());
}

}  // namespace onestroke
