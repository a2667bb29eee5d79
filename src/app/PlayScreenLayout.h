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

// Elements spread down the middle of a landscape column, first on top: at most `apart` between their
// centres, closer in a low column (a banner under it), so the first and the last show whole with
// `margin` to spare for what sticks out of them (a badge, a pill).
struct LandscapeColumn {
  ui::RectTransform* room = nullptr;  // the column; the elements are anchored at its middle
  std::vector<ui::RectTransform*> elements;
  float apart = 0;   // canvas units
  float margin = 0;  // canvas units, at each end
};

// Applies the arrangement that fits the screen's shape whenever the shape changes.
class PlayScreenLayout : public ComponentOf<PlayScreenLayout> {
 public:
  // Records each element's portrait placement as it is now.
  void SetElements(const std::vector<LandscapePlacement>& elements);
  // In landscape, keeps `column`'s elements spread to its height at every frame (their placements'
  // positions are replaced).
  void SetColumn(LandscapeColumn column);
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
  void SpreadColumn();
  std::vector<Element> _elements;
  LandscapeColumn _column;
  bool _landscape = false;
};

}  // namespace onestroke
