// Calendar date-time in the device's local time, with calendar arithmetic and pattern formatting.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace onestroke {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  DateTime() = default;  // 0001-01-01 00:00:00
  // Fails (nullopt) when a component is out of range: month 0, day past the month's end, ...
  static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                      int millisecond = 0);
  // Asserting form for literals known to be valid.
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromDaysSinceEpoch(int64_t days);  // days since 1970-01-01, clamped to the range

  int Year() const { return _year; }
  int Month() const { return _month; }
  int Day() const { return _day; }
  int Hour() const { return _hour; }
  int Minute() const { return _minute; }
  int Second() const { return _second; }
  int Millisecond() const { return _millisecond; }
  DayOfWeek GetDayOfWeek() const;

  // The last second of the supported range, 9999-12-31 23:59:59 (the first is DateTime{}).
  static DateTime Latest();

  DateTime Date() const;  // midnight of the same day
  // The arithmetic stays in the supported range: a result before its start is DateTime{}, one after
  // its end Latest(); NaN seconds change nothing.
  DateTime AddDays(int64_t days) const;
  DateTime AddMonths(int months) const;  // clamps the day to the target month's length
  DateTime AddSeconds(double seconds) const;
  int64_t DaysSinceEpoch() const;
  double SecondsSinceEpoch() const;  // as if the local time were UTC; for differences only

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  // Patterns: yyyy, yy, MM, M, dd, d, HH, H, mm, ss; any other character is copied.
  std::string Format(std::string_view pattern) const;
  std::string ToIsoString() const;  // yyyy-MM-ddTHH:mm:ss
  static std::optional<DateTime> ParseIso(std::string_view text);

  auto operator<=>(const DateTime&) const = default;

 private:
  int _year = 1, _month = 1, _day = 1, _hour = 0, _minute = 0, _second = 0, _millisecond = 0;
};

// Source of the device's local date and time; tests and tools set it.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual DateTime Now() const = 0;
};

class SystemClock final : public IClock {
 public:
  DateTime Now() const override;
};

class FixedClock final : public IClock {
 public:
  explicit FixedClock(DateTime now) : _now(now) {}
  DateTime Now() const override { return _now; }
  void Set(DateTime now) { _now = now; }
  void Advance(double seconds) { _now = _now.AddSeconds(seconds); }

 private:
  DateTime _now;
};

}  // namespace onestroke
