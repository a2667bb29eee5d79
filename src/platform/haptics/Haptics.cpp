// Names of the haptic effects (logs and test messages).
#include "platform/haptics/Haptics.h"

namespace onestroke {

// Maps each effect to a fixed text through a switch; the texts are string literals, so callers
// must not free them.
const char* HapticEffectName(HapticEffect effect) {
  switch (effect) {
    case HapticEffect::DeviceDefault: return "device default";
    case HapticEffect::Plain: return "plain";
    case HapticEffect::Selection: return "selection";
    case HapticEffect::Success: return "success";
    case HapticEffect::Warning: return "warning";
    case HapticEffect::Failure: return "failure";
    case HapticEffect::LightImpact: return "light impact";
    case HapticEffect::MediumImpact: return "medium impact";
    case HapticEffect::HeavyImpact: return "heavy impact";
  }
  // Reached only by a number cast to the enum that matches no listed effect, so callers never get
  // null.
  return "unknown";
}

}  // namespace onestroke
