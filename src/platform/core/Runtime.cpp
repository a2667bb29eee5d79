// Process-wide engine services.
#include "platform/core/Runtime.h"


#include "platform/core/Files.h"

namespace onestroke {
namespace {
// Hands out the installed preference store, clock and device through borrowed pointers, building a
// fallback for a service when its pointer is null. RuntimeScope owns a replacement set, remembers
// the earlier pointers and puts them back at the end, so nested scopes must end in reverse order.
Preferences* gPrefs = nullptr;
const IClock* gClock = nullptr;
IDevice* gDevice = nullptr;

template <class T, class Make>
T& OrFallback(T* installed, Make make) {
  if (installed) return *installed;
  // Each lambda has its own type, so each accessor gets its own static, built on first need and
  // kept until exit.
  static auto fallback = make();
  return *fallback;
}
}  // namespace

Preferences& Runtime::Prefs() {
  return OrFallback(gPrefs, [] { return std::make_unique<Preferences>(AppPaths::DataDir() / "prefs.json"); });
}
const IClock& Runtime::Clock() {
  return OrFallback<const IClock>(gClock, [] { return std::make_unique<SystemClock>(); });
}
IDevice& Runtime::Device() {
  return OrFallback<IDevice>(gDevice, [] { return std::make_unique<StubDevice>(); });
}

void Runtime::Install(Preferences* prefs, const IClock* clock, IDevice* device) {
  gPrefs = prefs;
  gClock = clock;
  gDevice = device;
}

RuntimeScope::RuntimeScope(std::unique_ptr<Preferences> prefs, std::unique_ptr<IClock> clock,
                           std::unique_ptr<IDevice> device)
    : _prefs(std::move(prefs)), _clock(std::move(clock)), _device(std::move(device)),
      _previousPrefs(gPrefs), _previousClock(gClock), _previousDevice(gDevice) {
  Runtime::Install(_prefs.get(), _clock.get(), _device.get());
}

// This body runs before the owned members are destroyed, so the globals stop pointing at them in
// time.
RuntimeScope::~RuntimeScope() { Runtime::Install(_previousPrefs, _previousClock, _previousDevice); }

}  // namespace onestroke
