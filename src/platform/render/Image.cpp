// RGBA8 pixel buffer.
#include "platform/render/Image.h"

#include <algorithm>
#include <cmath>

namespace onestroke {
namespace {
// Stores pixels row by row as four bytes in the order red, green, blue, alpha, and converts
// colours on the way in and out. Channels are clamped to 0..1 and rounded, so 0.5 is stored as
// 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

Image::Image(int w, int h, Color fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4) {
  const uint8_t texel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  // The vector starts out zeroed.
  if (texel[0] == 0 && texel[1] == 0 && texel[2] == 0 && texel[3] == 0) return;  // already clear
  for (size_t i = 0; i < pixels.size(); i += 4) std::copy_n(texel, 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
}

Color Image::At(int x, int y) const {
  // The pixel must lie inside the image. With width 10, pixel (3, 2) starts at byte (2 * 10 + 3) *
  // 4 = 92.
  const size_t i = (static_cast<size_t>(y) * width + x) * 4;
  return Color::FromRgba8(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]);
}

void Image::Set(int x, int y, Color c) {
  const size_t i = (static_cast<size_t>(y) * width + x) * 4;
  pixels[i] = ToByte(c.r);
  pixels[i + 1] = ToByte(c.g);
  pixels[i + 2] = ToByte(c.b);
  pixels[i + 3] = ToByte(c.a);
}

}  // namespace onestroke
