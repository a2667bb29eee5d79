// Rumble pulses for the game's haptic effects.
#include "platform/sdl/SdlHaptics.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"

namespace onestroke::sdl {

// Plays each haptic effect as one rumble pulse, with strength and length in milliseconds looked up
// in PulseFor. CreateHaptics starts SDL's haptic subsystem and picks a device, and SdlHaptics then
// plays on it and shuts both down when destroyed.
RumblePulse PulseFor(HapticEffect effect) {
  // Short, light taps for the typed haptics; the plain and default vibrations are longer buzzes.
  switch (effect) {
    case HapticEffect::DeviceDefault: return {0.8f, 400};
    case HapticEffect::Plain: return {0.6f, 150};
    case HapticEffect::Selection: return {0.25f, 10};
    case HapticEffect::Success: return {0.5f, 40};
    case HapticEffect::Warning: return {0.65f, 60};
    case HapticEffect::Failure: return {0.8f, 90};
    case HapticEffect::LightImpact: return {0.35f, 15};
    case HapticEffect::MediumImpact: return {0.55f, 20};
    case HapticEffect::HeavyImpact: return {0.8f, 30};
  }
  // Reached only by a value that matches none of the cases.
  return {0.5f, 20};
}

SdlHaptics::~SdlHaptics() {
  // The device must be closed while its subsystem is still running.
  SDL_HapticClose(_device);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Play(HapticEffect effect) {
  const RumblePulse pulse = PulseFor(effect);
  // Rumble playback needs SDL_HapticRumbleInit first, which CreateHaptics has done before it
  // builds this object.
  if (SDL_HapticRumblePlay(_device, pulse.strength, pulse.lengthMs) != 0)
    Log::Warning(std::string("haptic effect failed: ") + SDL_GetError());
}

std::unique_ptr<IHaptics> CreateHaptics() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    Log::Info(std::string("no haptics: ") + SDL_GetError());
    return std::make_unique<QuietHaptics>();
  }
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* device = SDL_HapticOpen(i);
    if (!device) continue;
    // A device that opens but cannot rumble is closed below, and the next index is tried.
    if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
      Log::Info(std::string("haptics on ") + (SDL_HapticName(i) ? SDL_HapticName(i) : "an unnamed device"));
      // The open device and the subsystem start now belong to this object, whose destructor undoes
      // both. The quiet path below has to end the subsystem itself.
      return std::make_unique<SdlHaptics>(device);
    }
    SDL_HapticClose(device);
  }
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  Log::Info("no vibrating device: haptics are quiet");
  return std::make_unique<QuietHaptics>();
}

}  // namespace onestroke::sdl
