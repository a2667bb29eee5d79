// Rounded pictures, drawn once per size.
#include "app/RoundedPictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace onestroke {

// Draws a white rounded shape pixel by pixel on the first request for a size, then returns the
// same cached sprite by reference.
const Sprite& RoundedPicture(int width, int height, float corner) {
  static std::map<std::tuple<int, int, int>, Sprite> made;
  auto& slot = made[{width, height, static_cast<int>(corner)}];
  if (!slot.Empty()) return slot;
  onestroke::Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float cx = std::clamp(px, corner, width - corner), cy = std::clamp(py, corner, height - corner);
      const float d = std::hypot(px - cx, py - cy);
      // Alpha fades over one pixel around the arc: with corner 10, a distance of 9.5 gives 1, 10
      // gives 0.5 and 10.5 gives 0.
      image.Set(x, y, Color::White().WithAlpha(std::clamp(corner - d + 0.5f, 0.f, 1.f)));
    }
  slot = Sprite::FromImage(std::move(image));
  return slot;
}

}  // namespace onestroke
