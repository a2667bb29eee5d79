// The player's statistics kept in the keyed storage: the daily streak (consecutive local days on which
// that day's challenge was won), hints spent and seconds played. A save from before them reads zeros.
#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

class LevelScoreStore;

struct DailyStreak {
  int current = 0;  // days, ending today or yesterday; 0 once a day was missed
  int best = 0;
};

class PlayStatistics final : public ILogContext {
 public:
  IValueRef<int>* dailyStreak = nullptr;            // the last run of days, as of its last day
  IValueRef<DateTime>* dailyStreakLastDay = nullptr;  // the last day the run counted
  IValueRef<int>* bestDailyStreak = nullptr;
  IValueRef<bool>* bestStreakCelebrated = nullptr;  // the running streak's new best was celebrated
  IValueRef<int>* hintsUsed = nullptr;
  IValueRef<int>* secondsPlayed = nullptr;

  // A daily challenge of `challengeDay` won on `today` (local): only today's own challenge extends the
  // streak. True when this win makes a new best of two days or more that the running streak has not
  // yet celebrated.
  bool RecordDailyWin(const DateTime& challengeDay, const DateTime& today);
  DailyStreak Streak(const DateTime& today) const;
  void AddHintUsed();
  void AddSecondsPlayed(int seconds);

  bool Bound() const;
  std::string LogName() const override { return "PlayStatistics"; }
};

// Daily challenges won among the days from January two years before `today` to `today`: the days the
// calendar offers.
int DailyChallengesWon(const LevelScoreStore& scores, const DateTime& today);

}  // namespace onestroke
