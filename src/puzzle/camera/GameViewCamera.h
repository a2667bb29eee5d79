// Frames the board: centres the orthographic board camera on the level's figure and sizes the view from
// the figure's size, the screen's aspect ratio and a horizontal margin, with a fixed minimum.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace onestroke {

// The board camera's framing: position (z is depth), orthographic size (half the visible height in board
// units) and the screen it maps onto (pixels, origin at the bottom-left, y up).
struct BoardCamera {
  Vec3 position{0, 0, -10};
  float orthographicSize = 5;
  Vec2 screenPixels{1080, 1920};

  float aspect() const { return screenPixels.y > 0 ? screenPixels.x / screenPixels.y : 1.f; }
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  // Screen pixels per board unit.
  float PixelsPerUnit() const { return orthographicSize > 0 ? screenPixels.y / (2 * orthographicSize) : 1.f; }
};

// The framing `framed` moved and widened just enough that `figure` (board units) shows inside `area`
// (0..1 of the screen, origin at the bottom-left: the part no bar covers). Never zooms in; a figure
// that already shows inside the area keeps the framing as it is.
BoardCamera KeepFigureInside(const BoardCamera& framed, Rect figure, Rect area);
// The framing that shows `figure` centred in `area` (as above) as large as it fits, zooming in or out,
// but never so close that the area shows less than `leastVisibleHeight` board units from bottom to top.
BoardCamera FitFigureInside(const BoardCamera& framed, Rect figure, Rect area, float leastVisibleHeight);

class IGameViewCamera {
 public:
  virtual ~IGameViewCamera() = default;
  virtual void Setup(Vec2 center, Vec2 boardSizePixel) = 0;
  virtual BoardCamera& Camera() = 0;
  virtual void RefreshView() = 0;
};

class GameViewCamera : public ComponentOf<GameViewCamera>, public IGameViewCamera {
 public:
  static constexpr float kMinimumOrthographicSize = 4.21f;

  BoardCamera targetCamera;
  float paddingHorizontal = 0.1f;  // margin on each side, as a fraction of the board width
  Event<> onChanged;

  void Setup(Vec2 center, Vec2 boardSizePixel) override;
  BoardCamera& Camera() override { return targetCamera; }
  void RefreshView() override;
  // The one level whose figure needs a hand-set framing.
  void AdjustIfLevelGraphError(const std::string& levelId);

 private:
  std::optional<Vec2> _loadedCenter;
  std::optional<Vec2> _boardSizePixel;
};

}  // namespace onestroke
