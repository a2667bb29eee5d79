// Board camera framing and the screen <-> board conversions of the board camera.
#include "puzzle/camera/GameViewCamera.h"

#include "platform/core/Entity.h"

#include <algorithm>

namespace onestroke {

// Converts between screen pixels and board units and works out camera framings that show a figure.
// Both conversions measure from the screen centre, which shows the camera position.
// KeepFigureInside and FitFigureInside change no state: they return an adjusted copy with the same
// depth. GameViewCamera's Setup writes targetCamera instead, remembers its inputs for RefreshView
// and raises onChanged once the framing is complete.
Vec2 BoardCamera::ScreenToWorld(Vec2 screen) const {
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect();
  return {position.x + (screen.x / screenPixels.x - 0.5f) * 2 * halfWidth,
          position.y + (screen.y / screenPixels.y - 0.5f) * 2 * halfHeight};
}

// The inverse of ScreenToWorld; orthographicSize must not be 0. At size 5 on a 1080 by 1920 screen
// half the width is 2.8125 units, so a point that far right of the camera lands on x = 1080.
Vec2 BoardCamera::WorldToScreen(Vec2 world) const {
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect();
  return {((world.x - position.x) / (2 * halfWidth) + 0.5f) * screenPixels.x,
          ((world.y - position.y) / (2 * halfHeight) + 0.5f) * screenPixels.y};
}

namespace {
// An area given as 0..1 of the screen, in pixels.
Rect FreePixels(const BoardCamera& framed, Rect area) {
  const Vec2 screen = framed.screenPixels;
  return {area.x * screen.x, area.y * screen.y, area.width * screen.x, area.height * screen.y};
}
}  // namespace

// Design: the scale (pixels per unit) shrinks until the figure fits the area on both axes; the figure
// keeps its place on screen scaled about the screen's centre, then slides the least distance that
// brings each side inside the area.
BoardCamera KeepFigureInside(const BoardCamera& framed, Rect figure, Rect area) {
  const Vec2 screen = framed.screenPixels;
  const Rect free = FreePixels(framed, area);
  // An empty area or figure would give a zero, negative or infinite scale, so the framing comes
  // back unchanged.
  if (free.width <= 0 || free.height <= 0 || figure.width <= 0 || figure.height <= 0) return framed;
  // The current scale is among the candidates, so the result never zooms in. At 192 pixels per
  // unit, a figure 8 wide in 1080 free pixels lowers the scale to 135.
  const float scale =
      std::min({framed.PixelsPerUnit(), free.width / figure.width, free.height / figure.height});
  const Vec2 center = framed.position.xy();
  // The scale already makes the figure no larger than the area, so pushing one side in cannot push
  // the other out. A low edge at 50 with the area starting at 100 slides by 50.
  const auto slide = [](float low, float size, float freeLow, float freeSize) {
    if (low < freeLow) return freeLow - low;
    if (low + size > freeLow + freeSize) return freeLow + freeSize - (low + size);
    return 0.f;
  };
  const Vec2 low = (Vec2{figure.x, figure.y} - center) * scale + screen / 2;
  const Vec2 shift{slide(low.x, figure.width * scale, free.x, free.width),
                   slide(low.y, figure.height * scale, free.y, free.height)};
  BoardCamera fitted = framed;
  fitted.orthographicSize = screen.y / (2 * scale);
  // The shift is in pixels for the figure; the camera moves the opposite way, in board units.
  const Vec2 moved = center - shift / scale;
  fitted.position = {moved.x, moved.y, framed.position.z};
  return fitted;
}

BoardCamera FitFigureInside(const BoardCamera& framed, Rect figure, Rect area, float leastVisibleHeight) {
  const Vec2 screen = framed.screenPixels;
  const Rect free = FreePixels(framed, area);
  if (free.width <= 0 || free.height <= 0 || figure.width <= 0 || figure.height <= 0 || leastVisibleHeight <= 0)
    return framed;
  // The last term limits zooming in: 1536 free pixels with a least height of 8 allow at most 192
  // pixels per unit.
  const float scale = std::min({free.width / figure.width, free.height / figure.height, free.height / leastVisibleHeight});
  // The figure's centre goes on the area's centre.
  const Vec2 figureCenter{figure.x + figure.width / 2, figure.y + figure.height / 2};
  const Vec2 freeCenter{free.x + free.width / 2, free.y + free.height / 2};
  // If the area's centre is 96 pixels above the screen's at 192 pixels per unit, the camera sits
  // 0.5 units below the figure's centre.
  const Vec2 position = figureCenter - (freeCenter - screen / 2) / scale;
  BoardCamera fitted = framed;
  fitted.orthographicSize = screen.y / (2 * scale);
  fitted.position = {position.x, position.y, framed.position.z};
  return fitted;
}

void GameViewCamera::Setup(Vec2 center, Vec2 boardSizePixel) {
  _loadedCenter = center;
  _boardSizePixel = boardSizePixel;
  targetCamera.position = {center.x, center.y, targetCamera.position.z};
  const float a = targetCamera.aspect();
  // At aspect 0.5625 a 6 by 6 figure has k = 1 and s = 7.2. A 3 by 8 figure has k of about 0.67
  // and s = 2.4, which the minimum raises to 4.21.
  const float k = std::min(1.f, boardSizePixel.x / (boardSizePixel.y * a));
  const float s = boardSizePixel.x * k * (2 * paddingHorizontal + 1);
  targetCamera.orthographicSize = std::max(s, kMinimumOrthographicSize);
  onChanged.Raise();
}

void GameViewCamera::RefreshView() {
  // Does nothing before the first Setup. Later it repeats the framing with the screen's current
  // aspect.
  if (_loadedCenter && _boardSizePixel) Setup(*_loadedCenter, *_boardSizePixel);
}

void GameViewCamera::AdjustIfLevelGraphError(const std::string& levelId) {
  // Must run after Setup, which would overwrite these values. Other ids return without raising
  // onChanged.
  if (levelId != "pack_8_0vc0") return;
  targetCamera.position = {1.96f, 11.58f, targetCamera.position.z};
  targetCamera.orthographicSize = 4.75f;
  onChanged.Raise();
}

}  // namespace onestroke
