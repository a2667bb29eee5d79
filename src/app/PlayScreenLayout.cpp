// Play screen layout: portrait or landscape placement of the bars, the board's room and the buttons.
#include "app/PlayScreenLayout.h"

#include <algorithm>
#include <utility>

#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"

namespace onestroke {

namespace {

// Switches a set of interface elements between two recorded placements as the window's shape
// changes. SetElements takes the current placement as the portrait one, Apply writes one set or
// the other, and Update compares the screen's shape with the stored flag at each frame. In
// landscape SpreadColumn then runs after Place and overrides the positions of the column's
// elements.
Placement PlacementOf(const ui::RectTransform& rect) {
  return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta};
}

void Place(ui::RectTransform& rect, const Placement& p) {
  rect.anchorMin = p.anchorMin;
  rect.anchorMax = p.anchorMax;
  rect.pivot = p.pivot;
  rect.anchoredPosition = p.position;
  rect.sizeDelta = p.size;
}

}  // namespace

void PlayScreenLayout::SetElements(const std::vector<LandscapePlacement>& elements) {
  _elements.clear();
  // The snapshot is taken before Apply moves anything, so the elements must be in their portrait
  // placement when this is called.
  for (const LandscapePlacement& e : elements) _elements.push_back({e.rect, PlacementOf(*e.rect), e.landscape});
  _landscape = false;
  Apply(LandscapeShape(Screen::width(), Screen::height()));
}

void PlayScreenLayout::SetColumn(LandscapeColumn column) {
  _column = std::move(column);
  if (_landscape) SpreadColumn();
}

void PlayScreenLayout::Update(float /*dt*/) {
  const bool landscape = LandscapeShape(Screen::width(), Screen::height());
  if (landscape != _landscape) Apply(landscape);
  // Repeated at each landscape frame because the column's room can change while the shape stays
  // the same.
  if (_landscape) SpreadColumn();
}

void PlayScreenLayout::SpreadColumn() {
  const size_t count = _column.elements.size();
  if (!_column.room || count < 2) return;
  // The part of the column inside its parent: a banner lifts the column, whose top then reaches past
  // the window's.
  const Rect room = _column.room->WorldRect();
  const float scale = room.height / std::max(_column.room->size().y, 1.f);  // pixels per canvas unit
  if (scale <= 0) return;
  float bottom = room.y, top = room.y + room.height;
  if (ui::RectTransform* parent = _column.room->parentRect()) {
    const Rect inside = parent->WorldRect();
    bottom = std::max(bottom, inside.y);
    top = std::min(top, inside.y + inside.height);
  }
  // World pixels become canvas units measured from the column's centre, where the elements are
  // anchored.
  const float middle = ((top + bottom) / 2 - room.Center().y) / scale;
  float tallest = 0;
  for (const ui::RectTransform* e : _column.elements) tallest = std::max(tallest, e->sizeDelta.y);
  // Half the tallest element overhangs at each end, so one full height comes off. With 600 units
  // visible, a tallest of 100 and margins of 20, 460 are free; four elements could stand 153
  // apart, but a limit of 120 puts them at 180, 60, -60 and -180 around the middle. With no room
  // left the gap is 0.
  const float free = (top - bottom) / scale - tallest - 2 * _column.margin;
  const float apart = std::clamp(free / static_cast<float>(count - 1), 0.f, _column.apart);
  const float first = middle + apart * static_cast<float>(count - 1) / 2;
  for (size_t i = 0; i < count; ++i) _column.elements[i]->anchoredPosition = {0, first - apart * static_cast<float>(i)};
}

void PlayScreenLayout::Apply(bool landscape) {
  _landscape = landscape;
  for (const Element& e : _elements) Place(*e.rect, landscape ? e.landscape : e.portrait);
  if (landscape) SpreadColumn();
}

}  // namespace onestroke
