// Interface elements and rounded pictures.
#include "widgets/common/InterfaceParts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace onestroke {

ui::RectTransform* AddRect(Entity& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  Entity* e = parent.CreateChild(name);
  auto* rect = e->AddComponent<ui::RectTransform>();
  rect->SetAnchors(anchor);
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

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
      image.Set(x, y, Color::White().WithAlpha(std::clamp(corner - d + 0.5f, 0.f, 1.f)));
    }
  slot = Sprite::FromImage(std::move(image));
  return slot;
}

}  // namespace onestroke
