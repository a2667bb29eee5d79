// Conversions between stored dates and calendar date-times.
#include "progress/saved/SerializedDate.h"

#include <fmt/format.h>
#include <stdexcept>

namespace onestroke {

// Copies a date-time into a new shared record field by field, and rebuilds one through the
// validating factory.
std::shared_ptr<SerializedDate> SerializedDate::From(const DateTime& time) {
  return std::make_shared<SerializedDate>(
      SerializedDate{time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()});
}

DateTime SerializedDate::ToDateTime() const {
  auto time = DateTime::Make(year, month, day, hour, mins, seconds);
  // An empty result means some component was out of range, as in a default record with month 0.
  if (!time)
    throw std::out_of_range(
        fmt::format("date {:04}-{:02}-{:02} {:02}:{:02}:{:02} is out of range", year, month, day, hour, mins, seconds));
  return *time;
}

}  // namespace onestroke
