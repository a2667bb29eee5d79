// Calendar helpers against a fixed "today".
#include <gtest/gtest.h>

#include "progress/calendar/TimeUtil.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Checks that the calendar helpers work on whole days and months, ignoring the time of day.
// Helpers that depend on the current date run under a TestRuntime that pins it, while those given
// both dates as arguments need none.
TEST(TimeUtilTest, SameDayIgnoresTheTimeOfDay) {
  EXPECT_TRUE(TimeUtil::IsSameDay(DateTime::Of(2025, 8, 7, 0, 0, 0), DateTime::Of(2025, 8, 7, 23, 59, 59)));
  EXPECT_FALSE(TimeUtil::IsSameDay(DateTime::Of(2025, 8, 7, 23, 59, 59), DateTime::Of(2025, 8, 8)));
  EXPECT_FALSE(TimeUtil::IsSameDay(DateTime::Of(2024, 8, 7), DateTime::Of(2025, 8, 7)));
}

TEST(TimeUtilTest, FutureDayIsAfterTodaysDate) {
  // Must stay alive through the expectations, which read today from it; 23:59 on the same date is
  // therefore not yet a future day.
  test::TestRuntime runtime(DateTime::Of(2026, 12, 23, 22, 0, 0));
  EXPECT_FALSE(TimeUtil::IsInFutureDay(DateTime::Of(2026, 12, 23, 23, 59, 0)));
  EXPECT_FALSE(TimeUtil::IsInFutureDay(DateTime::Of(2026, 12, 1)));
  EXPECT_TRUE(TimeUtil::IsInFutureDay(DateTime::Of(2026, 12, 24)));
  EXPECT_TRUE(TimeUtil::IsInFutureDay(DateTime::Of(2027, 1, 1)));
}

TEST(TimeUtilTest, LastDayOfMonthStopsAtTodayUnlessTheFutureIsAllowed) {
  test::TestRuntime runtime(DateTime::Of(2024, 2, 10, 15, 30, 0));
  EXPECT_EQ(TimeUtil::lastDayOfMonth(DateTime::Of(2024, 2, 3, 8, 0, 0), false), DateTime::Of(2024, 2, 10));
  EXPECT_EQ(TimeUtil::lastDayOfMonth(DateTime::Of(2024, 2, 3, 8, 0, 0), true), DateTime::Of(2024, 2, 29));
  // The limit is the earlier of month end and today: February 2023 ended long before 10 February
  // 2024, so it gives the 28th, while February 2024 stops at the 10th.
  EXPECT_EQ(TimeUtil::lastDayOfMonth(DateTime::Of(2023, 2, 3), false), DateTime::Of(2023, 2, 28));
  EXPECT_EQ(TimeUtil::lastDayOfMonth(DateTime::Of(2024, 1, 31, 23, 0, 0), false), DateTime::Of(2024, 1, 31));
  EXPECT_EQ(TimeUtil::FirstDayOfMonth(DateTime::Of(2024, 2, 29, 23, 59, 0)), DateTime::Of(2024, 2, 1));
}

// The result is true when the second date lies in a later month than the first; days are ignored,
// so 1 and 31 December compare as equal.
TEST(TimeUtilTest, FutureMonthComparesYearThenMonth) {
  struct Case {
    DateTime date, compare;
    bool future;
  } cases[] = {
      {DateTime::Of(2024, 12, 31), DateTime::Of(2025, 1, 1), true},
      {DateTime::Of(2024, 12, 31), DateTime::Of(2024, 12, 15), false},
      {DateTime::Of(2024, 12, 1), DateTime::Of(2024, 12, 31), false},
      {DateTime::Of(2024, 11, 30), DateTime::Of(2024, 12, 1), true},
      {DateTime::Of(2025, 1, 1), DateTime::Of(2024, 12, 31), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeUtil::isFutureMonth(c.date, c.compare), c.future) << c.date.ToIsoString() << " vs " << c.compare.ToIsoString();
  }
}

}  // namespace
}  // namespace onestroke
