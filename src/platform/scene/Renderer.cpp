// Shared helpers of the world renderers.
#include "platform/scene/Renderer.h"

#include <cmath>
#include <cstring>

namespace onestroke {

float PixelScaleOf(const Affine2D& m) {
  const float sx = std::sqrt(m.a * m.a + m.b * m.b);
  const float sy = std::sqrt(m.c * m.c + m.d * m.d);
  return (sx + sy) / 2;
}

void PicturesDrawn::Layer(int sortingOrder) {
  if (_started && sortingOrder == _order) return;
  _started = true;
  _order = sortingOrder;
  _drawn.clear();
}

bool PicturesDrawn::First(TextureId texture, const Vec2 (&corners)[4], Color color) {
  // Corners to 1/256 of a pixel: views that reach the same dot through different transforms agree
  // on its place only that closely.
  const auto snap = [](float v) { return std::round(v * 256.f) / 256.f; };
  Key key{texture, {}};
  for (int i = 0; i < 4; ++i) key.values[i * 2] = snap(corners[i].x), key.values[i * 2 + 1] = snap(corners[i].y);
  key.values[8] = color.r, key.values[9] = color.g, key.values[10] = color.b, key.values[11] = color.a;
  return _drawn.insert(key).second;
}

bool PicturesDrawn::Key::operator==(const Key& other) const {
  return texture == other.texture && std::memcmp(values, other.values, sizeof values) == 0;
}

size_t PicturesDrawn::KeyHash::operator()(const Key& key) const {
  uint32_t bits[12];
  std::memcpy(bits, key.values, sizeof bits);
  size_t hash = key.texture;
  for (const uint32_t b : bits) hash = hash * 1000003u ^ b;
  return hash;
}

}  // namespace onestroke
