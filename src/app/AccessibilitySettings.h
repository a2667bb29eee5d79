// Keeps the engine's accessibility options in step with the saved settings (reduced motion, text size,
// colour-blind mode),
// and settles reduced motion at a first start from the device's wish.
#pragma once

#include "app/PersistedValues.h"
#include "platform/core/Accessibility.h"

namespace onestroke {

// The text scale of each saved text size: normal, large, larger.
inline constexpr float kTextScales[] = {1.f, 1.15f, 1.3f};
float TextScaleOf(int textSize);

class AccessibilitySettings {
 public:
  // Reads the device's wish into `values.reducedMotion` if no start has yet, then follows the values.
  AccessibilitySettings(PersistedValues& values, AccessibilityOptions& options, const DeviceMotionPreference& device);
  AccessibilitySettings(const AccessibilitySettings&) = delete;
  AccessibilitySettings& operator=(const AccessibilitySettings&) = delete;

 private:
  void Apply();
  PersistedValues& _values;
  AccessibilityOptions& _options;
  Subscription _motion, _text, _colorBlind;
};

}  // namespace onestroke
