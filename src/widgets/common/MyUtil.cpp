// Static helpers: reachability, stored flags, density conversions, cached alpha variants.
#include "widgets/common/MyUtil.h"

#include <fmt/format.h>

#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"

namespace onestroke {

namespace {
// Wraps device and preference calls in static helpers and caches colours that differ only in
// alpha.
constexpr float kBaseDpi = 160;
}

std::map<std::string, Color> MyColorUtil::_ColorsAlphaCached;

bool MyUtil::internetConnected() { return Runtime::Device().IsNetworkReachable(); }

void MyUtil::SaveBoolPrefs(const std::string& key, bool isValue) { Runtime::Prefs().SetInt(key, isValue ? 1 : 0); }

bool MyUtil::IsBoolPrefs(const std::string& key) { return Runtime::Prefs().GetInt(key, 0) > 0; }

// At 320 dots per inch, 10 dp gives 320 / 160 x 10 = 20 pixels; pixelToDp uses the inverse factor,
// so 20 pixels give 10 dp again.
float MyUtil::dpToPixel(float dp) { return Screen::dpi() / kBaseDpi * dp; }

float MyUtil::pixelToDp(float pixels) { return kBaseDpi / Screen::dpi() * pixels; }

Color MyColorUtil::ColorAlpha(Color color, bool isFrom) {
  // The incoming alpha is left out of the key because the result overwrites it: inputs differing
  // only in alpha share one entry.
  const std::string key = fmt::format("{}{}{}{}", color.r, color.g, color.b, isFrom ? "True" : "False");
  if (auto it = _ColorsAlphaCached.find(key); it != _ColorsAlphaCached.end()) return it->second;
  const Color result = color.WithAlpha(isFrom ? 0.f : 1.f);
  _ColorsAlphaCached.emplace(key, result);
  return result;
}

}  // namespace onestroke
