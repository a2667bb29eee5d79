// Frame time of the running engine.
#pragma once

#include <cstdint>

namespace onestroke {

struct Time {
  float deltaTime = 0;             // seconds of the current frame
  double time = 0;                 // game seconds since the engine started
  double realtimeSinceStartup = 0; // seconds of the app's real-time clock since start
  int64_t frameCount = 0;          // frames run so far, this one included
  static constexpr float fixedDeltaTime = 0.02f;
  static constexpr float maximumDeltaTime = 1.f / 3.f;  // most fixed-step time one frame may run
};

// The app's real-time clock since start: the engine reads it once a frame; tests set it.
class IRealtimeClock {
 public:
  virtual ~IRealtimeClock() = default;
  virtual double SecondsSinceStart() const = 0;
};

class SteadyRealtimeClock final : public IRealtimeClock {
 public:
  SteadyRealtimeClock();
  double SecondsSinceStart() const override;

 private:
  int64_t _startNanoseconds;
};

class ManualRealtimeClock final : public IRealtimeClock {
 public:
  double SecondsSinceStart() const override { return seconds; }
  double seconds = 0;
};

}  // namespace onestroke
