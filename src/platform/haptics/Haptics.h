// Vibration and typed haptics behind an interface, with a quiet stand-in that records what was asked.
#pragma once

#include <memory>
#include <vector>

namespace onestroke {

enum class HapticEffect {
  DeviceDefault,  // the device's default vibration
  Plain,          // the haptics facility's plain vibration
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
};

class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Play(HapticEffect effect) = 0;
};

// Used when the device has no vibrator (and by tests): nothing vibrates, every request is kept.
class QuietHaptics final : public IHaptics {
 public:
  void Play(HapticEffect effect) override { _played.push_back(effect); }
  const std::vector<HapticEffect>& Played() const { return _played; }
  void Clear() { _played.clear(); }

 private:
  std::vector<HapticEffect> _played;
};

// The run's haptics: a shared object of the engine (`engine.Shared<Haptics>()`), quiet until the
// platform hands over its device.
class Haptics {
 public:
  Haptics() : _device(std::make_unique<QuietHaptics>()) {}
  IHaptics& device() { return *_device; }
  void UseDevice(std::unique_ptr<IHaptics> device) { _device = std::move(device); }
  void Play(HapticEffect effect) { _device->Play(effect); }

 private:
  std::unique_ptr<IHaptics> _device;
};

}  // namespace onestroke
