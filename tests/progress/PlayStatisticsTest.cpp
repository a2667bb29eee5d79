// The daily streak, counted in local days on which that day's challenge was won, and the other counters.
#include <gtest/gtest.h>

#include <vector>

#include "progress/stats/PlayStatistics.h"

namespace onestroke {
namespace {

struct Values {
  MemoryValue<int> streak, best, hints, seconds;
  MemoryValue<DateTime> lastDay{DateTime::Of(2024, 1, 1)};
  MemoryValue<bool> celebrated;
  PlayStatistics statistics;
  Values() {
    statistics.dailyStreak = &streak;
    statistics.dailyStreakLastDay = &lastDay;
    statistics.bestDailyStreak = &best;
    statistics.bestStreakCelebrated = &celebrated;
    statistics.hintsUsed = &hints;
    statistics.secondsPlayed = &seconds;
  }
};

DateTime Dec(int day, int hour = 12) { return DateTime::Of(2026, 12, day, hour); }

TEST(PlayStatistics, DailyStreakCountsTodaysOwnChallengeOnConsecutiveDays) {
  struct Win {
    DateTime challenge, wonOn;
    bool celebrated;  // what RecordDailyWin returns
    int current, best;  // the streak as of the day it was won on
  };
  // One player's month: a run of three, a second win the same day, a past day won late, a missed
  // day, then a run that ties and beats the old best (celebrated once), across midnight.
  const std::vector<Win> wins = {
      {Dec(1), Dec(1), false, 1, 1},
      {Dec(2), Dec(2), true, 2, 2},          // a first best of two days
      {Dec(3), Dec(3, 23), false, 3, 3},     // a longer best, same run: already celebrated
      {Dec(3), Dec(3, 23), false, 3, 3},     // the same day again
      {Dec(1), Dec(4), false, 3, 3},         // a past day: no streak
      {Dec(6), Dec(6), false, 1, 3},         // the 5th was missed
      {Dec(7), Dec(7, 0), false, 2, 3},
      {Dec(8), Dec(8), false, 3, 3},         // ties the best
      {Dec(9), Dec(9), true, 4, 4},          // beats it: celebrated
      {Dec(10), Dec(10), false, 5, 5},
  };
  Values v;
  for (const Win& w : wins) {
    SCOPED_TRACE(w.wonOn.Format("yyyy-MM-dd HH") + " for " + w.challenge.Format("yyyy-MM-dd"));
    EXPECT_EQ(v.statistics.RecordDailyWin(w.challenge, w.wonOn), w.celebrated);
    const DailyStreak streak = v.statistics.Streak(w.wonOn);
    EXPECT_EQ(streak.current, w.current);
    EXPECT_EQ(streak.best, w.best);
  }
  EXPECT_EQ(v.statistics.Streak(Dec(11)).current, 5);  // the day after: not won yet, still running
  EXPECT_EQ(v.statistics.Streak(Dec(12)).current, 0);  // a day missed: over, the best kept
  EXPECT_EQ(v.statistics.Streak(Dec(12)).best, 5);
}

TEST(PlayStatistics, OldSaveReadsZerosAndCountersAdd) {
  Values v;
  EXPECT_EQ(v.statistics.Streak(Dec(1)).current, 0);  // the default last day (2024) is long gone
  EXPECT_EQ(v.statistics.Streak(DateTime::Of(2024, 1, 2)).current, 0);  // the day after it, with no run
  v.statistics.AddHintUsed();
  v.statistics.AddHintUsed();
  v.statistics.AddSecondsPlayed(30);
  v.statistics.AddSecondsPlayed(-5);  // nothing taken away
  EXPECT_EQ(v.hints.Value(), 2);
  EXPECT_EQ(v.seconds.Value(), 30);
}

}  // namespace
}  // namespace onestroke
