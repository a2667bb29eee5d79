// The board element of one level edge: a line between two dot views, a moving arrow for a one-way edge
// and a number badge for an edge that must be drawn several times.
#pragma once

#include "platform/core/Component.h"
#include "widgets/pool/ObjPooler.h"
#include "puzzle/board/BoardGraphics.h"
#include "puzzle/board/Dot.h"
#include "puzzle/level/LevelData.h"

namespace onestroke {

class Way : public ComponentOf<Way, ObjPooler> {
 public:
  int sprNumbersCount = 9;  // badge numbers: picture k shows the number k + 1
  Dot startDot;
  Dot endDot;
  BoardLine lineRenderer;
  int lineRendererOrderLayer = 0;
  BoardPicture arrowTF;      // the arrow of a one-way edge (position, rotation, shown, alpha)
  int arrowSprOrderLayer = 4;
  bool hasRepeatBadge = true;
  BoardPicture RepeatWayTF;  // the badge element: position and shown
  BoardPicture numberWaySpr;
  BoardPicture RepeatWaySpr;  // badge face, coloured with the drawn-way colour
  int RepeatWaySprOrderLayer = 5;
  BoardPicture RepeatWayBGSpr;
  int RepeatWayBGSprOrderLayer = 4;
  BoardPicture RepeatUndrawnSpr;
  int RepeatUndrawnSprOrderLayer = 6;
  int numberWaySprOrderLayer = 7;
  float widthWayRenderer = 0.14f;       // board units, while not drawn
  float totalTimeAnimLoadNewLevel = 1;  // seconds of the fade-in and of the fade-out
  float arrowSpeed = 0.25f;             // board units per second

  LevelEdge edge;
  bool drawn = false;
  bool guide = false;  // part of the hinted segment the player has not drawn yet
  Color colorDot;
  Color colorInActive;
  Color colorAcActive;
  Vec2 arrowTfStart;
  Vec2 arrowTfEnd;
  float scaleWidthDrawLine = 1;
  int appendOrderLayer = 2;
  RoutineHandle currentFade;

  void Setup(Vec2 startPos, Vec2 endPos, const LevelEdge& _edge, Color _colorDot, Color _wayColorInActive,
             Color _wayColorActive, float _scaleWidthDrawLine, int _deltaOrderAdd);
  // Moves the badge and its pictures to `at`: the copies of one dot pair share the first copy's place.
  void PlaceBadge(Vec2 at);
  void SetDrawn(bool value);
  // A hint's guide: the line, while not drawn, shows faintly in the drawn-way colour.
  void SetGuide(bool value);
  bool IsGuide() const { return guide; }
  bool IsDrawn() const { return drawn; }
  Dot& StartDot() { return startDot; }
  Dot& EndDot() { return endDot; }
  void SetColorWay(Color color);
  void RefreshColorWay();
  void TakeWayDrewToAboveDisplay();
  void SetOrderLayerDotWays(int _appendOrder);
  bool IsThisWay(const std::string& idVertStart, const std::string& idVertEnd) const;
  bool isCanUpdateRepeatWayCount() const { return edge.repeat > 1; }
  void UpdateRepeatWayCount(int _countSameWayNotYetDraw);
  // The number the badge shows, or 0 when it is hidden.
  int BadgeNumber() const;
  void IdleDots();
  void RefreshThemeDots();
  void UpdateColorThemeWay(Color _colorDot, Color _wayColorActive, Color _wayColorInActive);
  void RunAnimationLoadNewLevel();
  void RunAnimationHideLevel();
  void StopCurrentFade(bool forceStop);
  static Color GetColorAlpha(Color color, bool isFrom);

  // Arrow motion of a one-way edge.
  void Update(float dt) override;

 private:
  Routine IeFade(bool fadeIn);
  void ApplyFade(float t, bool fadeIn);
};

// Signed angle in degrees from the +x axis to `v`; 0 for a zero vector.
float SignedAngleFromXAxis(Vec2 v);

}  // namespace onestroke
