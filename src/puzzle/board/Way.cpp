// Way view: set-up, drawn state with its colours, widths and orders, badge, arrow motion and fades.
#include "puzzle/board/Way.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"

namespace onestroke {

namespace {
constexpr float kArrowLoopStart = 0.25f;
constexpr float kArrowLoopEnd = 0.75f;
constexpr float kBadgeAt = 0.45f;
constexpr float kArrowArrival = 0.1f;
constexpr float kShowExtrasFrom = 0.65f;  // arrow and badge pictures appear late in a fade-in
constexpr int kRepeatBadgeFrom = 2;
}  // namespace

// acos gives 0 to 180 degrees, and the sign of y picks the half-plane: (0, -2) gives -90. The
// clamp keeps a rounding error just past 1 from turning into NaN.
float SignedAngleFromXAxis(Vec2 v) {
  const float length = v.Length();
  if (length <= 1e-6f) return 0;
  const float degrees = std::acos(std::clamp(v.x / length, -1.f, 1.f)) * 180.f / kPi;
  return v.y < 0 ? -degrees : degrees;
}

void Way::Setup(Vec2 startPos, Vec2 endPos, const LevelEdge& _edge, Color _colorDot, Color _wayColorInActive,
                Color _wayColorActive, float _scaleWidthDrawLine, int _deltaOrderAdd) {
  // Ways are reused, so a fade left from the last level must end first, or it would go on changing
  // the alpha set below.
  StopCurrentFade(true);
  edge = _edge;
  colorDot = _colorDot;
  colorInActive = _wayColorInActive;
  colorAcActive = _wayColorActive;
  startDot.Setup(colorDot, edge.startDotThemeIndex, startPos, edge.start, _deltaOrderAdd);
  endDot.Setup(colorDot, edge.endDotThemeIndex, endPos, edge.end, _deltaOrderAdd);
  appendOrderLayer = 2;
  scaleWidthDrawLine = _scaleWidthDrawLine;
  // Cleared before SetColorWay, which takes the line width from `drawn`.
  drawn = false;
  guide = false;
  SetColorWay(colorInActive);
  lineRenderer.from = startPos;
  lineRenderer.to = endPos;
  lineRenderer.shown = true;

  arrowTF.shown = edge.isLock;
  // The arrow runs over the middle half of the line: from x = 2.5 to 7.5 on a line from 0 to 10.
  // It is placed at the far end here, so the first update sends it to the start of its run.
  arrowTfStart = Vec2::Lerp(startPos, endPos, kArrowLoopStart);
  arrowTfEnd = Vec2::Lerp(startPos, endPos, kArrowLoopEnd);
  arrowTF.position = arrowTfEnd;
  // The angle points from the end back to the start: a way running towards +x gives 180 degrees.
  arrowTF.rotationDegrees = SignedAngleFromXAxis(startPos - endPos);
  arrowTF.color = arrowTF.color.WithAlpha(1);

  if (hasRepeatBadge) {
    // A single edge needs no badge, and a count above the number of pictures has none to show. By
    // default 2 to 9 are shown.
    const bool showBadge = edge.repeat >= kRepeatBadgeFrom && edge.repeat <= sprNumbersCount;
    RepeatWayTF.shown = showBadge;
    if (showBadge) {
      numberWaySpr.image = edge.repeat - 1;
      PlaceBadge(Vec2::Lerp(startPos, endPos, kBadgeAt));
      // An earlier fade may have left these pictures hidden or transparent, so both are restored.
      for (BoardPicture* p : {&numberWaySpr, &RepeatWaySpr, &RepeatWayBGSpr, &RepeatUndrawnSpr}) {
        p->color = p->color.WithAlpha(1);
        p->shown = true;
      }
      RepeatWaySpr.color = colorAcActive;
    }
  }
  SetOrderLayerDotWays(0);
  Active();
}

void Way::PlaceBadge(Vec2 at) {
  RepeatWayTF.position = at;
  for (BoardPicture* p : {&numberWaySpr, &RepeatWaySpr, &RepeatWayBGSpr, &RepeatUndrawnSpr}) p->position = at;
}

void Way::SetDrawn(bool value) {
  if (drawn == value) return;
  drawn = value;
  RefreshColorWay();
  TakeWayDrewToAboveDisplay();
}

// The width scale counts only once the way is drawn; undrawn copies are equally wide.
void Way::SetColorWay(Color color) {
  lineRenderer.startColor = color;
  lineRenderer.endColor = color;
  lineRenderer.width = drawn ? widthWayRenderer * scaleWidthDrawLine : widthWayRenderer;
}

void Way::RefreshColorWay() {
  constexpr float kGuideShare = 0.45f;  // of the way from the undrawn colour to the drawn one
  // Drawn wins over guide. The guide flag is kept while the way is drawn, so undoing the stroke
  // brings the tint back.
  SetColorWay(drawn ? colorAcActive : guide ? Color::Lerp(colorInActive, colorAcActive, kGuideShare) : colorInActive);
}

void Way::SetGuide(bool value) {
  if (guide == value) return;
  guide = value;
  RefreshColorWay();
}

// Lifts the way's parts by the same amount, which keeps their order among themselves: by default
// the line goes from 0 to 2 and the arrow from 4 to 6. A drawn line therefore lies above undrawn
// lines but below undrawn arrows.
void Way::TakeWayDrewToAboveDisplay() {
  if (drawn) {
    SetOrderLayerDotWays(appendOrderLayer);
    startDot.IncreaseOrderLayerDot();
    endDot.IncreaseOrderLayerDot();
  } else {
    SetOrderLayerDotWays(0);
    startDot.ResetOrderLayerDot();
    endDot.ResetOrderLayerDot();
  }
}

void Way::SetOrderLayerDotWays(int _appendOrder) {
  lineRenderer.order = lineRendererOrderLayer + _appendOrder;
  arrowTF.order = arrowSprOrderLayer + _appendOrder;
  if (!hasRepeatBadge) return;
  RepeatWaySpr.order = RepeatWaySprOrderLayer + _appendOrder;
  RepeatWayBGSpr.order = RepeatWayBGSprOrderLayer + _appendOrder;
  RepeatUndrawnSpr.order = RepeatUndrawnSprOrderLayer + _appendOrder;
  numberWaySpr.order = numberWaySprOrderLayer + _appendOrder;
}

// A one-way edge matches only from its start to its end; other edges match in both directions.
bool Way::IsThisWay(const std::string& idVertStart, const std::string& idVertEnd) const {
  if (edge.isLock) return edge.start == idVertStart && edge.end == idVertEnd;
  return (edge.start == idVertStart && edge.end == idVertEnd) || (edge.start == idVertEnd && edge.end == idVertStart);
}

// Picture indexes start at 0, so three copies left show picture 2. At zero the badge hides, and it
// returns when a stroke is undone.
void Way::UpdateRepeatWayCount(int _countSameWayNotYetDraw) {
  if (edge.repeat <= 1 || !hasRepeatBadge || sprNumbersCount <= 0) return;
  if (_countSameWayNotYetDraw <= 0 || _countSameWayNotYetDraw > sprNumbersCount) {
    RepeatWayTF.shown = false;
    return;
  }
  RepeatWayTF.shown = true;
  numberWaySpr.image = _countSameWayNotYetDraw - 1;
}

int Way::BadgeNumber() const {
  if (!hasRepeatBadge || !RepeatWayTF.shown || !entity().activeSelf()) return 0;
  return numberWaySpr.image + 1;
}

void Way::IdleDots() {
  startDot.IdleDot();
  endDot.IdleDot();
}

void Way::RefreshThemeDots() {
  startDot.RefreshThemDotUI();
  endDot.RefreshThemDotUI();
}

void Way::UpdateColorThemeWay(Color _colorDot, Color _wayColorActive, Color _wayColorInActive) {
  colorDot = _colorDot;
  colorAcActive = _wayColorActive;
  colorInActive = _wayColorInActive;
  startDot.UpdateColorDot(colorDot);
  endDot.UpdateColorDot(colorDot);
  if (hasRepeatBadge) RepeatWaySpr.color = colorAcActive;
  // Picks the line colour again from the current state, so a drawn or hinted way keeps its look in
  // the new colours.
  RefreshColorWay();
}

void Way::RunAnimationLoadNewLevel() {
  StopCurrentFade(true);
  currentFade = StartRoutine(IeFade(true));
}

void Way::RunAnimationHideLevel() {
  if (!entity().activeInHierarchy()) return;
  for (Dot* dot : {&startDot, &endDot})
    if (dot->sprBgDot.shown) dot->RunAnimDotHiding();
  StopCurrentFade(true);
  currentFade = StartRoutine(IeFade(false));
}

// Without `forceStop` the handle is only forgotten and the routine runs on. Starting a fade passes
// true, so two never write the alpha at once.
void Way::StopCurrentFade(bool forceStop) {
  if (!currentFade) return;
  if (forceStop) StopRoutine(currentFade);
  currentFade = {};
}

Color Way::GetColorAlpha(Color color, bool isFrom) { return color.WithAlpha(isFrom ? 0.f : 1.f); }

void Way::Update(float dt) {
  if (!edge.isLock) return;
  // On a line of 0.2 board units or less the whole run is within the arrival distance, so the
  // arrow rests at its start point.
  if (Vec2::Distance(arrowTF.position, arrowTfEnd) <= kArrowArrival) {
    arrowTF.position = arrowTfStart;
    return;
  }
  const Vec2 toEnd = arrowTfEnd - arrowTF.position;
  const float step = arrowSpeed * dt;
  // A long frame could carry the arrow past its end, so the step stops there. At the default speed
  // a frame of 0.02 s moves it 0.005 units.
  arrowTF.position = step >= toEnd.Length() ? arrowTfEnd : arrowTF.position + toEnd.Normalized() * step;
}

// `t` is the visible share, rising in a fade-in and falling in a fade-out. At 0.3 the line has
// alpha 0.3 and the arrow is hidden; at 0.65 the arrow shows with alpha 0.65.
void Way::ApplyFade(float t, bool fadeIn) {
  const float alpha = std::clamp(t, 0.f, 1.f);
  if (lineRenderer.shown) {
    lineRenderer.startColor.a = alpha;
    lineRenderer.endColor.a = alpha;
  }
  if (edge.isLock) {
    arrowTF.shown = t >= kShowExtrasFrom;
    if (arrowTF.shown) arrowTF.color.a = alpha;
  }
  if (edge.repeat > 1 && hasRepeatBadge) {
    for (BoardPicture* p : {&numberWaySpr, &RepeatWaySpr, &RepeatWayBGSpr, &RepeatUndrawnSpr}) {
      // Only a fade-in switches the badge pictures. In a fade-out they stay shown and thin out to
      // nothing, while the arrow vanishes once `t` drops below 0.65.
      if (fadeIn) p->shown = t >= kShowExtrasFrom;
      if (p->shown) p->color.a = alpha;
    }
  }
}

Routine Way::IeFade(bool fadeIn) {
  float elapsed = 0;
  const float total = totalTimeAnimLoadNewLevel;
  // Time is added before the fade is applied, so the last pass goes beyond the total and the clamp
  // lands on exactly full or zero alpha. With a total of 1 s and frames of 0.4 s, progress is 0.4,
  // 0.8, then 1.2. A total of 0 still gets one pass, at full progress.
  while (elapsed <= total) {
    elapsed += engine()->time().deltaTime;
    const float progress = total > 0 ? elapsed / total : 1.f;
    ApplyFade(fadeIn ? progress : 1.f - progress, fadeIn);
    co_await NextFrame();
  }
  // The routine has ended, so its handle is dropped and StopCurrentFade finds nothing to stop.
  currentFade = {};
}

}  // namespace onestroke
