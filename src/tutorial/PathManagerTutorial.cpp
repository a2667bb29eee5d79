// Tutorial path manager: the pooled ways, their lookup and the dot animations.
#include "tutorial/PathManagerTutorial.h"

#include <algorithm>

#include "platform/core/Entity.h"

namespace onestroke {

// Holds the level's edges as pooled way views in `ways` and answers questions about them by
// scanning that list. HideAllWays empties it, then DrawPaths adds a view per edge in call order.
// The drawn state lives in the ways themselves, so the queries read it afresh. Dots that share an
// id have separate views, so the animations pick one through LastDotViewOf.
void PathManagerTutorial::OnEnable() {
  if (way) way->Inactive();
}

void PathManagerTutorial::HideAllWays() {
  // The pool and the list are emptied together: a pointer left in `ways` would still be searched
  // and counted after its view went back to the pool.
  _pooler.InActiveAll();
  ways.clear();
}

void PathManagerTutorial::DrawPaths(Vec2 startPos, Vec2 endPos, const LevelEdge& edge, Color colorDot,
                                    Color colorWayInActive, Color colorWayActive) {
  WayTutorial* w = _pooler.GetObj(way, &entity());
  if (!w) return;  // no template: nothing to show the edge with
  w->Setup(startPos, endPos, edge, colorDot, colorWayInActive, colorWayActive);
  ways.push_back(w);
}

WayTutorial* PathManagerTutorial::GetWayOf2Vertices(const std::string& idVertStart,
                                                    const std::string& idVertEnd) const {
  if (idVertStart == idVertEnd) return nullptr;
  WayTutorial* lastDrawn = nullptr;
  // With copies 0 undrawn, 1 drawn and 2 drawn, the backward scan remembers 2, passes 1 and
  // returns 0; were 0 drawn too, it would return 2.
  for (auto it = ways.rbegin(); it != ways.rend(); ++it) {
    if (!(*it)->IsThisWay(idVertStart, idVertEnd)) continue;
    if (!(*it)->IsDrawn()) return *it;
    if (!lastDrawn) lastDrawn = *it;
  }
  return lastDrawn;
}

bool PathManagerTutorial::HasUndrawnWayFrom(const std::string& idVert) const {
  return std::any_of(ways.begin(), ways.end(), [&](const WayTutorial* w) {
    if (w->IsDrawn()) return false;
    const LevelEdge& e = w->edge;
    // Must keep the direction rule of WayTutorial::IsThisWay, or a dot could count as having a way
    // out that GetWayOf2Vertices refuses.
    return e.start == idVert || (!e.isLock && e.end == idVert);
  });
}

void PathManagerTutorial::SetDrawn(WayTutorial& wayF, bool drawn) { wayF.SetDrawn(drawn); }

void PathManagerTutorial::SetAllWaysNotDraw() {
  for (WayTutorial* w : ways) w->SetDrawn(false);
}

bool PathManagerTutorial::AnyWayDrawn() const {
  return std::any_of(ways.begin(), ways.end(), [](const WayTutorial* w) { return w->IsDrawn(); });
}

bool PathManagerTutorial::AllWaysDrawn() const {
  // An empty list counts as all drawn.
  return std::all_of(ways.begin(), ways.end(), [](const WayTutorial* w) { return w->IsDrawn(); });
}

Dot* PathManagerTutorial::LastDotViewOf(const std::string& idVert) const {
  for (auto it = ways.rbegin(); it != ways.rend(); ++it) {
    if ((*it)->startDot.verticesID() == idVert) return &(*it)->startDot;
    if ((*it)->endDot.verticesID() == idVert) return &(*it)->endDot;
  }
  return nullptr;
}

void PathManagerTutorial::RunTouchAnimAtDot(const std::string& idVert, bool isLoop) {
  if (Dot* view = LastDotViewOf(idVert)) view->RunAnimDotTouch(isLoop);
}

void PathManagerTutorial::RunTouchAnimAllDots(const std::vector<std::string>& idVerts, bool isLoop) {
  for (const std::string& id : idVerts) RunTouchAnimAtDot(id, isLoop);
}

void PathManagerTutorial::RunConnectedAnimAtDot(const std::string& idVert) {
  if (Dot* view = LastDotViewOf(idVert)) view->RunAnimDotConnected();
}

void PathManagerTutorial::IdleAllDots() {
  for (WayTutorial* w : ways) w->IdleDots();
}

}  // namespace onestroke
