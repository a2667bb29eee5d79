/*
 * Compares and derives calendar days by cutting date-times down to their date or to year and
 * month, and reads the clock only where today matters.
 */
#include "progress/calendar/TimeUtil.h"

#include "platform/core/Runtime.h"

namespace onestroke {

bool TimeUtil::IsSameDay(const DateTime& d1, const DateTime& d2) { return d1.Date() == d2.Date(); }

bool TimeUtil::IsInFutureDay(const DateTime& day) { return day.Date() > Runtime::Now().Date(); }

DateTime TimeUtil::lastDayOfMonth(const DateTime& date, bool isAllowInFuture) {
  const DateTime last = DateTime::Of(date.Year(), date.Month(), DateTime::DaysInMonth(date.Year(), date.Month()));
  if (isAllowInFuture) return last;
  const DateTime today = Runtime::Now().Date();
  // On 10 May, May gives 10 May and June does too, while April still gives 30 April.
  return today < last ? today : last;
}

DateTime TimeUtil::FirstDayOfMonth(const DateTime& date) { return DateTime::Of(date.Year(), date.Month(), 1); }

bool TimeUtil::isFutureMonth(const DateTime& date, const DateTime& dateCompare) {
  if (date.Year() != dateCompare.Year()) return date.Year() < dateCompare.Year();
  return date.Month() < dateCompare.Month();
}

}  // namespace onestroke
