// Headless engine runner for tests and tools.
#include "platform/core/HeadlessRunner.h"

#include <cmath>

namespace onestroke {

// Ties an engine to a clock it owns but this class moves by hand, so each step advances real time
// before the frame that reads it.
HeadlessRunner::HeadlessRunner() {
  auto clock = std::make_unique<ManualRealtimeClock>();
  _realtime = clock.get();
  _engine = std::make_unique<Engine>(std::move(clock));
}

void HeadlessRunner::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    _realtime->seconds += dt;
    _engine->Frame(dt);
  }
}

void HeadlessRunner::RunFor(double seconds, float dt) {
  // The small subtraction keeps rounding in the division from adding a frame.
  const int frames = std::max(1, static_cast<int>(std::ceil(seconds / dt - 1e-6)));
  Step(frames, dt);
}

}  // namespace onestroke
