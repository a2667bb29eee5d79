// A floating-point drawing surface: anti-aliased shapes composited over each other, then an RGBA8 image.
#include "devtools/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace onestroke::art {

Paint Solid(Color color) {
  return [color](Vec2) { return color; };
}

Paint LinearGradient(Vec2 from, Vec2 to, Color a, Color b) {
  const Vec2 axis = to - from;
  const float lengthSq = std::max(axis.SqrLength(), 1e-8f);
  return [=](Vec2 p) {
    const float t = std::clamp(Vec2::Dot(p - from, axis) / lengthSq, 0.f, 1.f);
    return Color::Lerp(a, b, t);
  };
}

Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer) {
  return [=](Vec2 p) {
    const float t = std::clamp(Vec2::Distance(p, centre) / std::max(radius, 1e-6f), 0.f, 1.f);
    return Color::Lerp(inner, outer, t);
  };
}

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixelSize(2.f / static_cast<float>(width)),
      _pixels(static_cast<size_t>(width) * height) {}

Vec2 Canvas::PointAt(int x, int y) const {
  return {(static_cast<float>(x) + 0.5f) * _pixelSize - 1.f,
          static_cast<float>(_height) * _pixelSize / 2 - (static_cast<float>(y) + 0.5f) * _pixelSize};
}

// Linear ramp across one pixel for crisp edges; a smoothstep across 2 * softness for soft ones.
float Canvas::Coverage(float distance, float softness) const {
  if (softness <= _pixelSize) return std::clamp(0.5f - distance / _pixelSize, 0.f, 1.f);
  const float t = std::clamp((softness - distance) / (2 * softness), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// Design note: most fills touch a small part of the canvas, so the canvas is walked in 8 x 8 tiles and
// a tile whose centre lies far outside the shape is skipped after one distance evaluation. The shapes'
// distances are exact or close to it (never off by half), so a margin of 1.5 x the tile's half-diagonal
// plus the softness keeps every touched pixel.
void Canvas::Fill(const Shape& shape, const Paint& paint, float softness) {
  constexpr int kTile = 8;
  const float reach = std::max(softness, _pixelSize) + 1.5f * kTile * 0.7072f * _pixelSize;
  for (int ty = 0; ty < _height; ty += kTile) {
    for (int tx = 0; tx < _width; tx += kTile) {
      const int endX = std::min(tx + kTile, _width), endY = std::min(ty + kTile, _height);
      const Vec2 middle = (PointAt(tx, ty) + PointAt(endX - 1, endY - 1)) * 0.5f;
      if (shape(middle) > reach) continue;
      for (int y = ty; y < endY; ++y) {
        for (int x = tx; x < endX; ++x) {
          const Vec2 p = PointAt(x, y);
          const float coverage = Coverage(shape(p), softness);
          if (coverage <= 0) continue;
          const Color c = paint(p);
          const float a = std::clamp(c.a, 0.f, 1.f) * coverage;
          Premultiplied& dst = _pixels[static_cast<size_t>(y) * _width + x];
          dst.r = c.r * a + dst.r * (1 - a);
          dst.g = c.g * a + dst.g * (1 - a);
          dst.b = c.b * a + dst.b * (1 - a);
          dst.a = a + dst.a * (1 - a);
        }
      }
    }
  }
}

void Canvas::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
  Fill([&](Vec2 p) { return shape(p - offset); }, color, blur);
}

void Canvas::Draw(const Canvas& other, int x, int y) {
  for (int j = std::max(0, -y); j < other._height && y + j < _height; ++j) {
    for (int i = std::max(0, -x); i < other._width && x + i < _width; ++i) {
      const Premultiplied& src = other._pixels[static_cast<size_t>(j) * other._width + i];
      Premultiplied& dst = _pixels[static_cast<size_t>(y + j) * _width + (x + i)];
      dst.r = src.r + dst.r * (1 - src.a);
      dst.g = src.g + dst.g * (1 - src.a);
      dst.b = src.b + dst.b * (1 - src.a);
      dst.a = src.a + dst.a * (1 - src.a);
    }
  }
}

void Canvas::Tint(Color color) {
  for (Premultiplied& px : _pixels) {
    px.r *= color.r * color.a;
    px.g *= color.g * color.a;
    px.b *= color.b * color.a;
    px.a *= color.a;
  }
}

Image Canvas::ToImage() const {
  Image image(_width, _height);
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const Premultiplied& px = _pixels[static_cast<size_t>(y) * _width + x];
      if (px.a <= 1.f / 512) continue;  // stays fully transparent black
      image.Set(x, y, {px.r / px.a, px.g / px.a, px.b / px.a, px.a});
    }
  }
  return image;
}

}  // namespace onestroke::art
