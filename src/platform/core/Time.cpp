// The app's real-time clock.
#include "platform/core/Time.h"

#include <chrono>

namespace onestroke {
namespace {
// Reports seconds since construction from a clock that never runs backwards, subtracting whole
// nanoseconds before scaling: 1,500,000,000 of them give 1.5.
int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

SteadyRealtimeClock::SteadyRealtimeClock() : _startNanoseconds(SteadyNanoseconds()) {}

double SteadyRealtimeClock::SecondsSinceStart() const { return (SteadyNanoseconds() - _startNanoseconds) * 1e-9; }

}  // namespace onestroke
