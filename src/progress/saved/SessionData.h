// One recorded play session of the notification schedule: when the run started and how long it lasted.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/DateTime.h"

namespace onestroke {

struct SessionData {
  DateTime time;            // device-local start of the run (millisecond precision)
  int64_t lengthTicks = 0;  // duration in 100 ns ticks, as .NET's TimeSpan stores it

  double LengthSeconds() const { return static_cast<double>(lengthTicks) / 1e7; }
  static int64_t TicksOfSeconds(double seconds) { return static_cast<int64_t>(seconds * 1e7); }
  SessionData Clone() const { return *this; }
  bool operator==(const SessionData&) const = default;
};

// The list stored under "Sessions".
using SessionList = std::vector<SessionData>;

}  // namespace onestroke
