// The orthographic world camera and its conversions.
#include "platform/scene/Camera.h"

#include <algorithm>

#include "platform/core/Entity.h"

namespace onestroke {

// Converts between world units and target pixels for an orthographic view centred on the entity.
// The conversions share one scale, the target height divided by twice orthographicSize, which must
// not be zero; both sides of the target size are held to at least 1 so that the scale and the
// aspect ratio stay usable.
void Camera::SetTargetSize(int widthPixels, int heightPixels) {
  _pixelWidth = std::max(1, widthPixels);
  _pixelHeight = std::max(1, heightPixels);
}

Vec2 Camera::Center() const { return entity().transform.WorldPosition().xy(); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 half{_pixelWidth / 2.f, _pixelHeight / 2.f};
  // With a 540 x 960 target and size 5 the scale is 96 pixels per unit, so screen point (366, 480)
  // lies one unit right of the centre.
  const Vec2 world = Center() + (screen.xy() - half) / PixelsPerUnit();
  return {world, entity().transform.WorldPosition().z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 half{_pixelWidth / 2.f, _pixelHeight / 2.f};
  const Vec2 screen = half + (world.xy() - Center()) * PixelsPerUnit();
  return {screen, world.z - entity().transform.WorldPosition().z};
}

Affine2D Camera::WorldToPixels() const {
  return WorldToPixels(Center(), orthographicSize, _pixelWidth, _pixelHeight);
}

Affine2D Camera::WorldToPixels(Vec2 center, float orthographicSize, int widthPixels, int heightPixels) {
  const float ppu = static_cast<float>(heightPixels) / (2 * orthographicSize);
  // x' = w/2 + (x - cx) * ppu, y' = h/2 - (y - cy) * ppu
  Affine2D m;
  m.a = ppu;
  m.b = 0;
  m.c = 0;
  m.d = -ppu;
  // Puts the view centre at the middle of the target; y is added because d is negative.
  m.t = {widthPixels / 2.f - center.x * ppu, heightPixels / 2.f + center.y * ppu};
  return m;
}

}  // namespace onestroke
