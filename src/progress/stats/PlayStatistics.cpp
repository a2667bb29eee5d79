// Daily streak, hints spent, time played.
#include "progress/stats/PlayStatistics.h"

#include "platform/core/Check.h"
#include "progress/scores/LevelScoreStore.h"

namespace onestroke {

namespace {

// Keeps the streak, hint and time counters through bound value ports, and counts won challenges
// from the score store. Dates are compared as whole day numbers, so the time of day has no effect.
// A recorded win stores the run and its last day, which a later streak query measures against the
// day it is given.
int64_t DayNumber(const DateTime& t) { return t.Date().DaysSinceEpoch(); }

}  // namespace

bool PlayStatistics::Bound() const {
  return ONESTROKE_BOUND(dailyStreak) && ONESTROKE_BOUND(dailyStreakLastDay) && ONESTROKE_BOUND(bestDailyStreak) &&
         ONESTROKE_BOUND(bestStreakCelebrated) && ONESTROKE_BOUND(hintsUsed) && ONESTROKE_BOUND(secondsPlayed);
}

bool PlayStatistics::RecordDailyWin(const DateTime& challengeDay, const DateTime& today) {
  if (!Bound() || DayNumber(challengeDay) != DayNumber(today)) return false;
  const int64_t last = DayNumber(dailyStreakLastDay->Value());
  const int64_t now = DayNumber(today);
  if (last == now) return false;  // today already counted
  // A run of 4 last counted on day 99 becomes 5 on day 100; last counted on day 98, it restarts at
  // 1.
  const bool continues = last == now - 1 && dailyStreak->Value() > 0;
  const int streak = continues ? dailyStreak->Value() + 1 : 1;
  if (!continues) bestStreakCelebrated->SetValue(false);
  dailyStreak->SetValue(streak);
  dailyStreakLastDay->SetValue(today.Date());
  if (streak <= bestDailyStreak->Value()) return false;
  bestDailyStreak->SetValue(streak);
  // The best is already stored here, so a first run of 1 raises it silently and day 2 returns
  // true.
  if (streak < 2 || bestStreakCelebrated->Value()) return false;
  bestStreakCelebrated->SetValue(true);
  return true;
}

DailyStreak PlayStatistics::Streak(const DateTime& today) const {
  if (!Bound()) return {};
  const int64_t sinceLast = DayNumber(today) - DayNumber(dailyStreakLastDay->Value());
  // Yesterday's run still stands because today's win can extend it; from a gap of 2 it reads as 0,
  // though the stored value stays.
  const bool running = sinceLast == 0 || sinceLast == 1;
  return {running ? dailyStreak->Value() : 0, bestDailyStreak->Value()};
}

void PlayStatistics::AddHintUsed() {
  if (ONESTROKE_BOUND(hintsUsed)) hintsUsed->SetValue(hintsUsed->Value() + 1);
}

void PlayStatistics::AddSecondsPlayed(int seconds) {
  if (seconds > 0 && ONESTROKE_BOUND(secondsPlayed)) secondsPlayed->SetValue(secondsPlayed->Value() + seconds);
}

int DailyChallengesWon(const LevelScoreStore& scores, const DateTime& today) {
  int won = 0;
  for (DateTime day = DateTime::Of(today.Year() - 2, 1, 1); day <= today; day = day.AddDays(1))
    if (scores.isDailyChallengePassed(day)) ++won;
  return won;
}

}  // namespace onestroke
