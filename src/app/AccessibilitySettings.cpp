// The saved accessibility settings copied into the engine's options.
#include "app/AccessibilitySettings.h"

#include <algorithm>
#include <iterator>

namespace onestroke {

// Copies three saved accessibility values into the engine's options, once at construction and
// again whenever one of them changes, rewriting all three each time. A text size outside the table
// takes the nearest end: 7 gives 1.3 and -1 gives 1.
float TextScaleOf(int textSize) {
  const int last = static_cast<int>(std::size(kTextScales)) - 1;
  return kTextScales[std::clamp(textSize, 0, last)];
}

AccessibilitySettings::AccessibilitySettings(PersistedValues& values, AccessibilityOptions& options,
                                             const DeviceMotionPreference& device)
    : _values(values), _options(options) {
  // A negative value means reduced motion is still unsettled; a device that gives no answer counts
  // as off.
  if (values.reducedMotion.Value() < 0)
    values.reducedMotion.SetValue(device.prefersReducedMotion().value_or(false) ? 1 : 0);
  _motion = values.reducedMotion.OnDataChanged().Connect([this](int) { Apply(); });
  _text = values.textSize.OnDataChanged().Connect([this](int) { Apply(); });
  _colorBlind = values.colorBlind.OnDataChanged().Connect([this](bool) { Apply(); });
  Apply();
}

void AccessibilitySettings::Apply() {
  _options.reducedMotion = _values.reducedMotion.Value() > 0;
  _options.textScale = TextScaleOf(_values.textSize.Value());
  _options.colorBlind = _values.colorBlind.Value();
}

}  // namespace onestroke
