// The ways of the tutorial level, one per edge in edge order, taken from a pool of clones of the way
// template: way lookup between two dots, drawn states and the board-wide dot animations.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "tutorial/WayTutorial.h"
#include "widgets/pool/Pooler.h"

namespace onestroke {

class PathManagerTutorial : public ComponentOf<PathManagerTutorial> {
 public:
  WayTutorial* way = nullptr;        // the template; hidden when the manager becomes active
  std::vector<WayTutorial*> ways;    // the level's ways, in the order of its edges

  void OnEnable() override;

  void HideAllWays();
  void DrawPaths(Vec2 startPos, Vec2 endPos, const LevelEdge& edge, Color colorDot, Color colorWayInActive,
                 Color colorWayActive);
  // The last undrawn way joining the two dots, else the last drawn one; none for equal ids or when no
  // way matches. Preferring an undrawn copy keeps a level that lists a dot pair twice winnable.
  WayTutorial* GetWayOf2Vertices(const std::string& idVertStart, const std::string& idVertEnd) const;
  void SetDrawn(WayTutorial& wayF, bool drawn);
  void SetAllWaysNotDraw();
  bool AnyWayDrawn() const;
  bool NoWayDrawn() const { return !AnyWayDrawn(); }
  bool AllWaysDrawn() const;
  // Whether some undrawn way may be drawn from this dot (one-way edges only from their start).
  bool HasUndrawnWayFrom(const std::string& idVert) const;
  // Only one view plays: the dot view of this id on the last way that has one (its start view first).
  void RunTouchAnimAtDot(const std::string& idVert, bool isLoop);
  void RunTouchAnimAllDots(const std::vector<std::string>& idVerts, bool isLoop);
  void RunConnectedAnimAtDot(const std::string& idVert);
  void IdleAllDots();

 private:
  Dot* LastDotViewOf(const std::string& idVert) const;

  Pooler _pooler;
};

}  // namespace onestroke
