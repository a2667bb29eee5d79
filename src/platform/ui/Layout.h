// Layout passes and the layout groups that arrange an element's children (grids, vertical lists).
#pragma once

#include <vector>

#include "platform/ui/Alignment.h"
#include "platform/ui/RectTransform.h"

namespace onestroke::ui {

// Resolves the subtree below `root` (active elements only): each element syncs its rectangle, then
// its layout groups place its children, from the top down.
void UpdateLayout(Entity& root);

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Base of the groups: they own the anchors, positions and sizes of their active children.
class LayoutGroup : public Component {
 public:
  Padding padding;
  Alignment childAlignment = Alignment::UpperLeft;  // where the block of children sits when smaller
  bool fitWidth = false;   // resize this element to the children's block (plus padding) ...
  bool fitHeight = false;  // ... along each axis asked for, keeping its anchors

  // Places the children now (UpdateLayout runs it too).
  virtual void ApplyLayout() = 0;
  // Width and height the children's block needs, padding included.
  virtual Vec2 PreferredSize() const = 0;

 protected:
  std::vector<RectTransform*> LaidOutChildren() const;  // active children with a RectTransform
  // Applies fitWidth / fitHeight; returns this element's rectangle afterwards.
  Rect FitToPreferredSize(RectTransform& self) const;
  // Anchors `child` at the parent's top-left and places its rectangle's top-left corner at `topLeft`
  // (x right, y down from the parent's top-left corner) with size `cellSize`.
  static void PlaceFromTopLeft(RectTransform& child, Vec2 topLeft, Vec2 cellSize);
};

// Equal cells in rows, filled left to right, then top to bottom.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing;  // gap between cells
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;  // columns or rows, by `constraint`

  void ApplyLayout() override;
  Vec2 PreferredSize() const override;
  // Columns used for `childCount` cells (Flexible: as many as fit the current width).
  int ColumnCount(int childCount) const;
};

// Children stacked from the top, each keeping its own height.
class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, LayoutGroup> {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;  // children take the full inner width (else keep their own)

  void ApplyLayout() override;
  Vec2 PreferredSize() const override;
};

}  // namespace onestroke::ui
