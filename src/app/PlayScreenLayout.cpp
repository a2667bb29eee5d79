// Play screen layout: portrait or landscape placement of the bars, the board's room and the buttons.
#include "app/PlayScreenLayout.h"

#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"

namespace onestroke {

namespace {

// Switches a set of elements between two stored placements as the screen's shape changes.
// SetElements captures the portrait side and applies the fitting one; Update then compares shapes
// and calls Apply only on a change.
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

// Call this while the elements still stand in portrait, because their current placement becomes
// the portrait one.
void PlayScreenLayout::SetElements(const std::vector<LandscapePlacement>& elements) {
  _elements.clear();
  for (const LandscapePlacement& e : elements) _elements.push_back({e.rect, PlacementOf(*e.rect), e.landscape});
  _landscape = false;
  Apply(LandscapeShape(Screen::width(), Screen::height()));
}

void PlayScreenLayout::Update(float /*dt*/) {
  // A square screen, say 800 by 800, counts as portrait.
  const bool landscape = LandscapeShape(Screen::width(), Screen::height());
  if (landscape != _landscape) Apply(landscape);
}

void PlayScreenLayout::Apply(bool landscape) {
  _landscape = landscape;
  for (const Element& e : _elements) Place(*e.rect, landscape ? e.landscape : e.portrait);
}

}  // namespace onestroke
