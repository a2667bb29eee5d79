// Facts about the screen the game draws on (size, density, safe area); the platform fills them in.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace onestroke {

struct ScreenFacts {
  int width = 540;              // drawable pixels
  int height = 960;
  float dpi = 160;              // dots per inch; a best guess where the platform has no true figure
  float pixelsPerPoint = 1;     // drawable pixels per window unit (2 on a double-density display)
  Rect safeArea{0, 0, 540, 960};  // pixels, origin at the bottom-left: the part no notch or bar covers
  bool operator==(const ScreenFacts&) const = default;
};

// Process-wide screen facts, read through static helpers by layout code.
class Screen {
 public:
  static int width() { return Facts().width; }
  static int height() { return Facts().height; }
  static float dpi() { return Facts().dpi; }
  static float pixelsPerPoint() { return Facts().pixelsPerPoint; }
  static Rect safeArea() { return Facts().safeArea; }
  static const ScreenFacts& Facts();

  // The platform (or a test) sets new facts; `onChanged` is raised when they differ from the old ones.
  static void Set(const ScreenFacts& facts);
  static Event<>& onChanged();
};

}  // namespace onestroke
