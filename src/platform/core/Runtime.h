// Process-wide engine services reached from static helpers (the preference store, the clock, the device).
// The engine installs them at start-up; tests install their own through RuntimeScope.
#pragma once

#include <memory>

#include "platform/core/DateTime.h"
#include "platform/core/Device.h"
#include "platform/core/Preferences.h"

namespace onestroke {

class Runtime {
 public:
  static Preferences& Prefs();
  static const IClock& Clock();
  static IDevice& Device();
  static DateTime Now() { return Clock().Now(); }

  static void Install(Preferences* prefs, const IClock* clock, IDevice* device);
};

// Installs a fresh preference file, clock and device for its lifetime, restoring the previous ones after.
class RuntimeScope {
 public:
  RuntimeScope(std::unique_ptr<Preferences> prefs, std::unique_ptr<IClock> clock, std::unique_ptr<IDevice> device);
  ~RuntimeScope();
  RuntimeScope(const RuntimeScope&) = delete;
  RuntimeScope& operator=(const RuntimeScope&) = delete;

  Preferences& prefs() { return *_prefs; }
  IClock& clock() { return *_clock; }
  IDevice& device() { return *_device; }

 private:
  std::unique_ptr<Preferences> _prefs;
  std::unique_ptr<IClock> _clock;
  std::unique_ptr<IDevice> _device;
  Preferences* _previousPrefs;
  const IClock* _previousClock;
  IDevice* _previousDevice;
};

}  // namespace onestroke
