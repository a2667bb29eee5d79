// Calendar arithmetic on the proleptic Gregorian calendar (days-from-civil conversion).
#include "platform/core/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <ctime>
#include <fmt/format.h>

#include "platform/core/Check.h"

namespace onestroke {
namespace {

// Days from 1970-01-01, negative before it. Years are counted from March, so a leap day falls at
// the end of its year and never shifts a later month. For 1970-01-01 the year becomes 1969, era 4,
// yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 = 0.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  // Division truncates towards zero, so a negative year is lowered by 399 first; this keeps yoe in
  // 0..399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March is month 0 and February 11; the unsigned -3 wraps round and the sum wraps back. (153 *
  // month + 2) / 5 is the number of days before that month: 31 for April (month 1).
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same eras and March-based years.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take out the leap days before dividing by 365. The last one matters on an
  // era's final day: for 2000-02-29 doe is 146096, and (146096 - 100 + 4 - 1) / 365 gives 399,
  // where without it the result would be 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

// The supported range, 0001-01-01 to 9999-12-31: arithmetic that would leave it stops at its end.
const int64_t kFirstDay = DaysFromCivil(1, 1, 1);
const int64_t kLastDay = DaysFromCivil(9999, 12, 31);

}  // namespace

DateTime DateTime::Latest() { return Of(9999, 12, 31, 23, 59, 59); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond) {
  // The month is checked before DaysInMonth is asked. A leap second (60) is refused, which is why
  // SystemClock::Now caps its seconds.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
    return std::nullopt;
  DateTime t;
  t._year = year;
  t._month = month;
  t._day = day;
  t._hour = hour;
  t._minute = minute;
  t._second = second;
  t._millisecond = millisecond;
  return t;
}

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  auto t = Make(year, month, day, hour, minute, second);
  // An invalid date stops the program here, so Of suits dates known to be valid; use Make for
  // input. The text is part of the condition so that it shows in the log line.
  ONESTROKE_ASSERT(t && "DateTime::Of given an invalid date");
  return t.value_or(DateTime{});
}

DateTime DateTime::FromDaysSinceEpoch(int64_t days) {
  DateTime t;
  CivilFromDays(std::clamp(days, kFirstDay, kLastDay), t._year, t._month, t._day);
  return t;
}

int64_t DateTime::DaysSinceEpoch() const {
  return DaysFromCivil(_year, static_cast<unsigned>(_month), static_cast<unsigned>(_day));
}

// The fields are taken as they stand, with no time zone offset.
double DateTime::SecondsSinceEpoch() const {
  return static_cast<double>(DaysSinceEpoch()) * 86400.0 + _hour * 3600.0 + _minute * 60.0 + _second +
         _millisecond / 1000.0;
}

DayOfWeek DateTime::GetDayOfWeek() const {
  const int64_t days = DaysSinceEpoch();  // 1970-01-01 was a Thursday
  // Day 0 gives 11 % 7 = 4, Thursday counted from Sunday as 0. The remainder of a negative count
  // lies in -6..0, so adding 11 keeps the sum positive: day -1 gives 10 % 7 = 3.
  return static_cast<DayOfWeek>(((days % 7) + 11) % 7);
}

DateTime DateTime::Date() const {
  DateTime t = *this;
  t._hour = t._minute = t._second = t._millisecond = 0;
  return t;
}

DateTime DateTime::AddDays(int64_t days) const {
  const int64_t from = DaysSinceEpoch();
  // Clamped before adding, so no count of days can overflow.
  const int64_t target = from + std::clamp(days, kFirstDay - from, kLastDay - from);
  // Only a count that goes past the end gives Latest(); landing exactly on the last day keeps the
  // time of day.
  if (target == kLastDay && days > kLastDay - from) return Latest();
  if (target == kFirstDay && days < kFirstDay - from) return DateTime{};
  DateTime t = *this;
  CivilFromDays(target, t._year, t._month, t._day);
  return t;
}

DateTime DateTime::AddMonths(int months) const {
  // Months counted from year 0, so 12 is January of year 1. The sum is 64-bit, so no int of months
  // can overflow it.
  const int64_t index = int64_t{_year} * 12 + (_month - 1) + months;
  if (index < 12) return DateTime{};
  if (index > int64_t{9999} * 12 + 11) return Latest();
  DateTime t = *this;
  t._year = static_cast<int>(index / 12);
  t._month = static_cast<int>(index % 12 + 1);
  // The day is cut to the new month's length: 2024-01-31 plus one month is 2024-02-29. Going back
  // a month then gives the 29th, not the 31st.
  t._day = std::min(_day, DaysInMonth(t._year, t._month));
  return t;
}

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  const double total = SecondsSinceEpoch() + seconds;
  // floor, not truncation, so moments before 1970 work: a total of -1 is day -1 with 86399 seconds
  // left, 23:59:59.
  const double wholeDays = std::floor(total / 86400.0);
  // Compared as doubles, so a huge or infinite count never reaches the integer conversion.
  if (wholeDays < static_cast<double>(kFirstDay)) return DateTime{};
  if (wholeDays > static_cast<double>(kLastDay)) return Latest();
  double rest = total - wholeDays * 86400.0;
  DateTime t = FromDaysSinceEpoch(static_cast<int64_t>(wholeDays));
  auto ms = static_cast<int64_t>(std::llround(rest * 1000.0));
  // Rounding can reach a full day, which would make the hour 24: 86399.9996 s rounds to 86400000
  // ms.
  if (ms >= 86400000) ms = 86399999;
  t._hour = static_cast<int>(ms / 3600000);
  t._minute = static_cast<int>(ms / 60000 % 60);
  t._second = static_cast<int>(ms / 1000 % 60);
  t._millisecond = static_cast<int>(ms % 1000);
  return std::min(t, Latest());  // the last day's final fraction of a second stops at its end
}

// Reads the pattern as runs of one repeated character, the run's length choosing the padding.
// There is no escape: any y, M, d, H, m or s is replaced, and other characters are copied.
std::string DateTime::Format(std::string_view pattern) const {
  std::string out;
  size_t i = 0;
  auto run = [&](char c) {
    size_t n = 0;
    while (i + n < pattern.size() && pattern[i + n] == c) ++n;
    return n;
  };
  while (i < pattern.size()) {
    const char c = pattern[i];
    // At least 1, since the character at i matches itself, so the loop moves on.
    const size_t n = run(c);
    switch (c) {
      case 'y':
        out += n >= 4 ? fmt::format("{:04}", _year) : fmt::format("{:02}", _year % 100);
        break;
      case 'M': out += n >= 2 ? fmt::format("{:02}", _month) : fmt::format("{}", _month); break;
      case 'd': out += n >= 2 ? fmt::format("{:02}", _day) : fmt::format("{}", _day); break;
      case 'H': out += n >= 2 ? fmt::format("{:02}", _hour) : fmt::format("{}", _hour); break;
      case 'm': out += n >= 2 ? fmt::format("{:02}", _minute) : fmt::format("{}", _minute); break;
      case 's': out += n >= 2 ? fmt::format("{:02}", _second) : fmt::format("{}", _second); break;
      default: out.append(n, c); break;
    }
    i += n;
  }
  return out;
}

std::string DateTime::ToIsoString() const { return Format("yyyy-MM-ddTHH:mm:ss"); }

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  int y, mo, d, h = 0, mi = 0, s = 0;
  // sscanf needs a terminating null, which a string_view need not have.
  const std::string copy(text);
  const int n = std::sscanf(copy.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s);
  // Either the date alone, leaving the time at midnight, or all six numbers; "2024-05-06T07:08"
  // yields five and is refused.
  if (n != 3 && n != 6) return std::nullopt;
  return Make(y, mo, d, h, mi, s);
}

DateTime SystemClock::Now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  // Local time. tm counts years from 1900 and months from 0, and may report second 60, which Make
  // would refuse.
  return DateTime::Make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
              std::min(local.tm_sec, 59), static_cast<int>(ts.tv_nsec / 1000000))
      .value_or(DateTime{});
}

}  // namespace onestroke
