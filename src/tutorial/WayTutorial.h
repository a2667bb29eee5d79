// One edge of the tutorial board: a line between two dot views that is either drawn or not.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "puzzle/board/BoardGraphics.h"
#include "puzzle/board/Dot.h"
#include "puzzle/level/LevelData.h"
#include "widgets/pool/ObjPooler.h"

namespace onestroke {

class WayTutorial : public ComponentOf<WayTutorial, ObjPooler> {
 public:
  Dot startDot;
  Dot endDot;
  BoardLine lineRenderer;  // its width comes from the template
  LevelEdge edge;
  bool drawn = false;
  Color colorDot;
  Color colorInActive;
  Color colorAcActive;

  // Puts the way between two board points, not drawn, both dots idle on theme picture 0, and shows it.
  void Setup(Vec2 startPos, Vec2 endPos, const LevelEdge& _edge, Color _colorDot, Color _wayColorInActive,
             Color _wayColorActive);
  void SetColorWay(Color color);
  void RefreshColorWay();
  void SetDrawn(bool value);
  // A one-way edge matches only start -> end; a two-way edge either order.
  bool IsThisWay(const std::string& idVertStart, const std::string& idVertEnd) const;
  void IdleDots();
  bool IsDrawn() const { return drawn; }
  Dot& StartDot() { return startDot; }
  Dot& EndDot() { return endDot; }
};

}  // namespace onestroke
