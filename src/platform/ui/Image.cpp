// Filled shapes and drawing of interface pictures.
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace onestroke::ui {
namespace {

// Point where a ray from the centre of the unit square at `degrees` leaves the square.
Vec2 SquareEdgeAt(float degrees) {
  const float radians = degrees * kPi / 180.f;
  const Vec2 d{std::cos(radians), std::sin(radians)};
  const float reach = std::max(std::fabs(d.x), std::fabs(d.y));
  return Vec2{0.5f, 0.5f} + d * (0.5f / reach);
}

float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom: return -90;
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
  }
  return -90;
}

// Design note: a radial fill sweeps an angle (fill x 360 degrees) from the middle of one side around
// the centre. The visible part is the centre, the edge point where the sweep starts, every corner the
// sweep passes and the edge point where it ends; it is star-shaped from the centre, so a fan from the
// centre draws it. Angles are taken in the unit square, so a quarter fill always covers one corner's
// quadrant whatever the rectangle's aspect.
std::vector<Vec2> RadialShape(float amount, FillOrigin origin, bool clockwise) {
  const float start = StartAngle(origin);
  const float sweep = amount * 360.f * (clockwise ? -1.f : 1.f);
  std::vector<Vec2> shape{{0.5f, 0.5f}, SquareEdgeAt(start)};
  // Corners lie at 45 + 90k degrees; walk them in the sweep's direction.
  const float step = clockwise ? -90.f : 90.f;
  float corner = clockwise ? std::floor((start - 45.f) / 90.f) * 90.f + 45.f : std::ceil((start - 45.f) / 90.f) * 90.f + 45.f;
  while (clockwise ? corner > start + sweep : corner < start + sweep) {
    shape.push_back(SquareEdgeAt(corner));
    corner += step;
  }
  shape.push_back(SquareEdgeAt(start + sweep));
  return shape;
}

std::vector<Vec2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

}  // namespace

std::vector<Vec2> Image::Shape() const {
  if (type == ImageType::Simple) return Box(0, 0, 1, 1);
  const float amount = std::clamp(fillAmount, 0.f, 1.f);
  if (amount <= 0) return {};
  if (amount >= 1) return Box(0, 0, 1, 1);
  switch (fillMethod) {
    case FillMethod::Horizontal:
      return fillOrigin == FillOrigin::Right ? Box(1 - amount, 0, 1, 1) : Box(0, 0, amount, 1);
    case FillMethod::Vertical:
      return fillOrigin == FillOrigin::Top ? Box(0, 1 - amount, 1, 1) : Box(0, 0, 1, amount);
    case FillMethod::Radial360:
      return RadialShape(amount, fillOrigin, fillClockwise);
  }
  return {};
}

Rect Image::PictureRect(IRenderBackend* backend) const {
  const RectTransform* rt = RectOf(entity());
  if (!rt) return {};
  Rect r = rt->rect();
  if (!preserveAspect || r.width <= 0 || r.height <= 0) return r;
  Vec2 picture;
  if (sprite.image) picture = {static_cast<float>(sprite.image->width), static_cast<float>(sprite.image->height)};
  else if (backend && !sprite.Empty()) picture = backend->TextureSize(sprite.TextureIn(*backend));
  if (picture.x <= 0 || picture.y <= 0) return r;
  const float fit = std::min(r.width / picture.x, r.height / picture.y);
  const Vec2 shown = picture * fit;
  return {r.x + (r.width - shown.x) / 2, r.y + (r.height - shown.y) / 2, shown.x, shown.y};
}

void Image::Draw(const DrawContext& context) {
  RectTransform* rt = RectOf(entity());
  if (!rt) return;
  const std::vector<Vec2> shape = Shape();
  if (shape.size() < 3) return;
  const Color c = DrawColor(context);
  if (c.a <= 0) return;
  const TextureId tex = sprite.Empty() ? 0 : sprite.TextureIn(context.backend);
  if (!sprite.Empty() && tex == 0) return;  // a picture that cannot be loaded draws nothing
  const Rect r = PictureRect(&context.backend);
  rt->SyncWithAncestors();
  const Affine2D toWorld = rt->transform().LocalToWorld();
  std::vector<Vertex> vertices;
  vertices.reserve(shape.size());
  for (const Vec2& u : shape) {
    const Vec2 local{r.x + u.x * r.width, r.y + u.y * r.height};
    vertices.push_back({context.ToPixels(toWorld.Apply(local)), c, {u.x, 1 - u.y}});
  }
  std::vector<int> indices;
  indices.reserve((shape.size() - 2) * 3);
  for (int i = 1; i + 1 < static_cast<int>(shape.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  context.backend.DrawTriangles(tex, vertices, indices);
}

}  // namespace onestroke::ui
