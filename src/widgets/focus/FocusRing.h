// The keyboard focus's ring: a thick rounded outline round the focused control (a circle round a dot),
// in a colour that stands out in light and in dark mode, with a thin halo of the opposite brightness.
#pragma once

#include <functional>
#include <optional>

#include "platform/ui/Graphic.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

// Where the ring goes: round a rectangle in screen pixels (y up), or a circle inside it.
struct FocusRingPlace {
  Rect rect;
  bool round = false;
};

// Draws nothing of its own rectangle: it asks `place` at each drawing, so it follows the control through
// layouts and scrolling. Sizes are canvas units (scaled with the canvas it is under).
class FocusRing : public ComponentOf<FocusRing, ui::Graphic> {
 public:
  static constexpr float kWidth = 12;    // the ring's stroke
  static constexpr float kHalo = 4;      // the halo each side of it
  static constexpr float kGap = 6;       // between the control and the ring
  static constexpr float kCorner = 28;   // the ring's corner radius (at most half the shorter side)

  // The stroke's and the halo's colours in light or dark mode.
  static Color RingColor(bool dark);
  static Color HaloColor(bool dark);

  std::function<std::optional<FocusRingPlace>()> place;  // none: no ring
  IValueRef<bool>* darkMode = nullptr;  // the interface's mode; light when unset

  void Awake() override { raycastTarget = false; }
  void Draw(const ui::DrawContext& context) override;
};

}  // namespace onestroke
