// Small static helpers: network reachability, flags in the preference store, density-independent units,
// and alpha variants of colours.
#pragma once

#include <map>
#include <string>

#include "platform/core/Math.h"

namespace onestroke {

class MyUtil {
 public:
  // True unless the platform reports no network reachability.
  static bool internetConnected();
  // Stores 1 or 0 under `key` in the preference store.
  static void SaveBoolPrefs(const std::string& key, bool isValue);
  // Whether the integer stored under `key` (0 when absent) is above 0.
  static bool IsBoolPrefs(const std::string& key);
  // Screen dots per inch / 160 x dp, and back.
  static float dpToPixel(float dp);
  static float pixelToDp(float pixels);
};

class MyColorUtil {
 public:
  // `color` with alpha 0 (isFrom) or 1, cached by its red, green, blue and isFrom for the whole run.
  static Color ColorAlpha(Color color, bool isFrom);

 private:
  static std::map<std::string, Color> _ColorsAlphaCached;
};

}  // namespace onestroke
