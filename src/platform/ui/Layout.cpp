// The layout pass and the grid and vertical arrangements.
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace onestroke::ui {

// Settles a subtree from the top down: an element syncs its own rectangle, its enabled groups
// place the children, and only then is each active child visited, so a child resolves against a
// parent whose size is already decided. A group measures its children, may resize its own element
// to fit them, and then writes anchors, sizes and anchored positions. Those values reach the
// transforms when the recursion syncs the children, so calling ApplyLayout alone leaves the child
// transforms as they were.
void UpdateLayout(Entity& root) {
  if (RectTransform* rt = RectOf(root)) rt->Sync();
  for (LayoutGroup* group : root.GetComponents<LayoutGroup>())
    if (group->enabled()) group->ApplyLayout();
  for (size_t i = 0; i < root.Children().size(); ++i) {
    Entity& child = *root.Children()[i];
    if (child.activeSelf()) UpdateLayout(child);
  }
}

// The result keeps sibling order, which becomes cell order in a grid and stacking order in a list.
// An inactive child takes no slot, so hiding one closes its gap.
std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> out;
  for (const auto& child : entity().Children())
    if (child->activeSelf())
      if (RectTransform* rt = RectOf(*child)) out.push_back(rt);
  return out;
}

Rect LayoutGroup::FitToPreferredSize(RectTransform& self) const {
  if (fitWidth || fitHeight) {
    // Measured once before either axis changes, so a Flexible grid counts its columns from the
    // width it had before the fit.
    const Vec2 preferred = PreferredSize();
    if (fitWidth) self.SetSizeWithCurrentAnchors(Axis::Horizontal, preferred.x);
    if (fitHeight) self.SetSizeWithCurrentAnchors(Axis::Vertical, preferred.y);
  }
  return self.rect();
}

void LayoutGroup::PlaceFromTopLeft(RectTransform& child, Vec2 topLeft, Vec2 cellSize) {
  child.SetAnchors({0, 1});
  child.sizeDelta = cellSize;
  // The y axis flips here, from down in the arguments to up in anchored positions. With a centred
  // pivot, a 100 x 100 cell at (10, 20) gets the anchored position (60, -70).
  child.anchoredPosition = {topLeft.x + child.pivot.x * cellSize.x, -(topLeft.y + (1 - child.pivot.y) * cellSize.y)};
}

int GridLayoutGroup::ColumnCount(int childCount) const {
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return std::max(1, constraintCount);
    case Constraint::FixedRowCount: {
      const int rows = std::max(1, constraintCount);
      // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns. The outer max matters for
      // zero children, since callers divide by the result.
      return std::max(1, (childCount + rows - 1) / rows);
    }
    case Constraint::Flexible: {
      const RectTransform* self = RectOf(entity());
      const float inner = (self ? self->rect().width : 0) - padding.left - padding.right;
      // A row of n cells has only n - 1 gaps, so one spacing is added to the inner width before
      // dividing: 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
      const float step = cellSize.x + spacing.x;
      // A small allowance so a width of exactly n cells is not lost to rounding.
      return step > 0 ? std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step))) : 1;
    }
  }
  return 1;
}

Vec2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(LaidOutChildren().size());
  const int columns = ColumnCount(n);
  // A fixed column count reserves its full width even when there are fewer children; the other
  // modes count only the columns in use, and at least one.
  const int shownColumns = constraint == Constraint::FixedColumnCount ? columns : std::min(columns, std::max(n, 1));
  const int rows = std::max(1, (n + columns - 1) / columns);
  return {padding.left + padding.right + shownColumns * cellSize.x + (shownColumns - 1) * spacing.x,
          padding.top + padding.bottom + rows * cellSize.y + (rows - 1) * spacing.y};
}

void GridLayoutGroup::ApplyLayout() {
  RectTransform* self = RectOf(entity());
  if (!self) return;
  const Rect r = FitToPreferredSize(*self);
  const std::vector<RectTransform*> children = LaidOutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const int columns = ColumnCount(n);
  const int usedColumns = std::min(columns, n);
  const int rows = (n + columns - 1) / columns;
  const Vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  // Negative when the block is larger than the inner area; any alignment share above zero then
  // moves the origin back past the padding.
  const Vec2 free{r.width - padding.left - padding.right - block.x, r.height - padding.top - padding.bottom - block.y};
  const Vec2 origin{padding.left + free.x * HorizontalShare(childAlignment), padding.top + free.y * VerticalShare(childAlignment)};
  for (int i = 0; i < n; ++i) {
    const int row = i / columns, column = i % columns;
    PlaceFromTopLeft(*children[i], origin + Vec2(column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)), cellSize);
  }
}

Vec2 VerticalLayoutGroup::PreferredSize() const {
  const std::vector<RectTransform*> children = LaidOutChildren();
  float height = padding.top + padding.bottom, width = 0;
  for (const RectTransform* child : children) {
    const Vec2 s = child->size();
    height += s.y;
    width = std::max(width, s.x);
  }
  // Gaps lie only between children. The check also keeps the unsigned size() - 1 from wrapping
  // round when there are none.
  if (!children.empty()) height += spacing * static_cast<float>(children.size() - 1);
  return {padding.left + padding.right + width, height};
}

void VerticalLayoutGroup::ApplyLayout() {
  RectTransform* self = RectOf(entity());
  if (!self) return;
  const Rect r = FitToPreferredSize(*self);
  const float innerWidth = r.width - padding.left - padding.right;
  const float free = r.height - PreferredSize().y;
  // A stack taller than the element starts at the top padding whatever the alignment, and runs out
  // at the bottom.
  float y = padding.top + std::max(0.f, free) * VerticalShare(childAlignment);
  for (RectTransform* child : LaidOutChildren()) {
    // Read before placing, because PlaceFromTopLeft replaces the anchors and sizeDelta that this
    // size comes from.
    const Vec2 own = child->size();
    const float width = childForceExpandWidth ? innerWidth : own.x;
    const float x = padding.left + (innerWidth - width) * HorizontalShare(childAlignment);
    PlaceFromTopLeft(*child, {x, y}, {width, own.y});
    y += own.y + spacing;
  }
}

}  // namespace onestroke::ui
