// The main screen's two arrangements: portrait, with the bars above and below the board, and landscape,
// with the pack, counter and level arrows in a column on the left and the play buttons in a column on
// the right, so a wide window gives the board its whole height.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace onestroke {

namespace ui {
class RectTransform;
}  // namespace ui

// Where an element sits in its parent (the fields of its RectTransform).
struct Placement {
  Vec2 anchorMin, anchorMax, pivot, position, size;
};

// One element and its landscape placement; the portrait one is the element's own at build time.
struct LandscapePlacement {
  ui::RectTransform* rect = nullptr;
  Placement landscape;
};

// Applies the arrangement that fits the screen's shape whenever the shape changes.
class PlayScreenLayout : public ComponentOf<PlayScreenLayout> {
 public:
  // Records each element's portrait placement as it is now.
  void SetElements(const std::vector<LandscapePlacement>& elements);
  bool IsLandscape() const { return _landscape; }
  void Update(float dt) override;

  // A screen wider than tall takes the landscape arrangement.
  static bool LandscapeShape(int width, int height) { return width > height; }

 private:
  struct Element {
    ui::RectTransform* rect;
    Placement portrait, landscape;
  };
  void Apply(bool landscape);
  std::vector<Element> _elements;
  bool _landscape = false;
};

}  // namespace onestroke
