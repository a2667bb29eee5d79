// An RGBA8 pixel buffer (straight alpha, rows top to bottom): procedural art, captures, textures.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace onestroke {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes: R, G, B, A

  Image() = default;
  Image(int w, int h, Color fill = Color::Clear());
  bool Empty() const { return width <= 0 || height <= 0; }
  Color At(int x, int y) const;
  void Set(int x, int y, Color c);
};

}  // namespace onestroke
