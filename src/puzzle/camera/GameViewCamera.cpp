// Board camera framing and the screen <-> board conversions of the board camera.
#include "puzzle/camera/GameViewCamera.h"

#include "platform/core/Entity.h"

#include <algorithm>

namespace onestroke {

Vec2 BoardCamera::ScreenToWorld(Vec2 screen) const {
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect();
  return {position.x + (screen.x / screenPixels.x - 0.5f) * 2 * halfWidth,
          position.y + (screen.y / screenPixels.y - 0.5f) * 2 * halfHeight};
}

Vec2 BoardCamera::WorldToScreen(Vec2 world) const {
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect();
  return {((world.x - position.x) / (2 * halfWidth) + 0.5f) * screenPixels.x,
          ((world.y - position.y) / (2 * halfHeight) + 0.5f) * screenPixels.y};
}

void GameViewCamera::Setup(Vec2 center, Vec2 boardSizePixel) {
  _loadedCenter = center;
  _boardSizePixel = boardSizePixel;
  targetCamera.position = {center.x, center.y, targetCamera.position.z};
  const float a = targetCamera.aspect();
  const float k = std::min(1.f, boardSizePixel.x / (boardSizePixel.y * a));
  const float s = boardSizePixel.x * k * (2 * paddingHorizontal + 1);
  targetCamera.orthographicSize = std::max(s, kMinimumOrthographicSize);
  onChanged.Raise();
}

void GameViewCamera::RefreshView() {
  if (_loadedCenter && _boardSizePixel) Setup(*_loadedCenter, *_boardSizePixel);
}

void GameViewCamera::AdjustIfLevelGraphError(const std::string& levelId) {
  if (levelId != "pack_8_0vc0") return;
  targetCamera.position = {1.96f, 11.58f, targetCamera.position.z};
  targetCamera.orthographicSize = 4.75f;
}

}  // namespace onestroke
