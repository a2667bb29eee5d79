// Shared helpers of the world renderers.
#include "platform/scene/Renderer.h"

#include <cmath>

namespace onestroke {

float PixelScaleOf(const Affine2D& m) {
  const float sx = std::sqrt(m.a * m.a + m.b * m.b);
  const float sy = std::sqrt(m.c * m.c + m.d * m.d);
  return (sx + sy) / 2;
}

}  // namespace onestroke
