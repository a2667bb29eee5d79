// Stored form of a date-time: year, month, day, hour, mins, seconds as 32-bit integers.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/DateTime.h"

namespace onestroke {

struct SerializedDate {
  int32_t year = 0, month = 0, day = 0, hour = 0, mins = 0, seconds = 0;

  // The fraction of a second is dropped.
  static std::shared_ptr<SerializedDate> From(const DateTime& time);
  // Throws std::out_of_range when a component is out of range (month 0, a day past the month's end, ...).
  DateTime ToDateTime() const;
  bool operator==(const SerializedDate&) const = default;
};

}  // namespace onestroke
