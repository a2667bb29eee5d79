// Haptics on SDL's rumble API (a phone's vibrator, a gamepad's motors).
#pragma once

#include <memory>

#include "platform/haptics/Haptics.h"

struct _SDL_Haptic;

namespace onestroke::sdl {

// One rumble pulse per effect: strength 0..1 and length.
struct RumblePulse {
  float strength;
  unsigned lengthMs;
};
RumblePulse PulseFor(HapticEffect effect);

class SdlHaptics final : public IHaptics {
 public:
  explicit SdlHaptics(_SDL_Haptic* device) : _device(device) {}
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Play(HapticEffect effect) override;

 private:
  _SDL_Haptic* _device;
};

// The first haptic device that can rumble, or the quiet stand-in when there is none.
std::unique_ptr<IHaptics> CreateHaptics();

}  // namespace onestroke::sdl
