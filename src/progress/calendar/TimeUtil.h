// Calendar helpers on local date-times for the daily gift, the daily challenge and the session.
#pragma once

#include "platform/core/DateTime.h"

namespace onestroke {

class TimeUtil {
 public:
  // Same year, month and day; the time of day is ignored.
  static bool IsSameDay(const DateTime& d1, const DateTime& d2);
  // The calendar date of `day` comes after today's date.
  static bool IsInFutureDay(const DateTime& day);
  // The last day of `date`'s month at midnight; today at midnight instead when that is earlier and
  // the future is not allowed.
  static DateTime lastDayOfMonth(const DateTime& date, bool isAllowInFuture);
  static DateTime FirstDayOfMonth(const DateTime& date);
  // The month of `dateCompare` comes after the month of `date`.
  static bool isFutureMonth(const DateTime& date, const DateTime& dateCompare);
};

}  // namespace onestroke
