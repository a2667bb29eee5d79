// Tutorial way: set-up, drawn state and colours.
#include "tutorial/WayTutorial.h"

namespace onestroke {

namespace {
// Fills a pooled way view for one edge and keeps its line colour in step with its drawn flag.
// Setup overwrites what an earlier use left behind; after that SetDrawn switches between the two
// stored colours, and IsThisWay applies the edge's direction rule to lookups.
constexpr int kTutorialThemePicture = 0;  // every tutorial dot shows the theme's first picture
constexpr int kNoOrderRise = 0;           // tutorial dots never rise in drawing order
}  // namespace

void WayTutorial::Setup(Vec2 startPos, Vec2 endPos, const LevelEdge& _edge, Color _colorDot, Color _wayColorInActive,
                        Color _wayColorActive) {
  edge = _edge;
  colorDot = _colorDot;
  colorInActive = _wayColorInActive;
  colorAcActive = _wayColorActive;
  startDot.Setup(colorDot, kTutorialThemePicture, startPos, edge.start, kNoOrderRise);
  endDot.Setup(colorDot, kTutorialThemePicture, endPos, edge.end, kNoOrderRise);
  IdleDots();
  // Flag and colour are set directly because SetDrawn returns early on an unchanged value: a view
  // whose flag is already false would keep its old line colour.
  drawn = false;
  SetColorWay(colorInActive);
  lineRenderer.from = startPos;
  lineRenderer.to = endPos;
  Active();
}

void WayTutorial::SetColorWay(Color color) {
  lineRenderer.startColor = color;
  lineRenderer.endColor = color;
}

void WayTutorial::RefreshColorWay() { SetColorWay(drawn ? colorAcActive : colorInActive); }

void WayTutorial::SetDrawn(bool value) {
  // SetAllWaysNotDraw thus repaints only the ways that were drawn.
  if (drawn == value) return;
  drawn = value;
  RefreshColorWay();
}

bool WayTutorial::IsThisWay(const std::string& idVertStart, const std::string& idVertEnd) const {
  const bool forward = edge.start == idVertStart && edge.end == idVertEnd;
  if (edge.isLock) return forward;
  return forward || (edge.start == idVertEnd && edge.end == idVertStart);
}

void WayTutorial::IdleDots() {
  startDot.IdleDot();
  endDot.IdleDot();
}

}  // namespace onestroke
