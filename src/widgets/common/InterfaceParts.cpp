// Interface elements and rounded pictures.
#include "widgets/common/InterfaceParts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace onestroke {

ui::RectTransform* AddRect(Entity& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  Entity* e = parent.CreateChild(name);
  auto* rect = e->AddComponent<ui::RectTransform>();
  rect->SetAnchors(anchor);
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

namespace {

uint8_t CoverageByte(float coverage) { return static_cast<uint8_t>(std::lround(std::clamp(coverage, 0.f, 1.f) * 255.f)); }

// How far each pixel centre lies outside the inner rectangle [corner, size - corner] on one axis.
std::vector<float> OutsideDistances(int size, float corner) {
  std::vector<float> out(static_cast<size_t>(std::max(size, 0)));
  for (int i = 0; i < size; ++i) {
    const float p = static_cast<float>(i) + 0.5f;
    out[static_cast<size_t>(i)] = p - std::clamp(p, corner, static_cast<float>(size) - corner);
  }
  return out;
}

}  // namespace

// White with the coverage of a rounded rectangle as alpha. A pixel's coverage depends on its distance
// to the inner rectangle: along the straight sides that is one axis's distance (the same for a whole
// row or column), so only the four corner squares take a distance per pixel.
const Sprite& RoundedPicture(int width, int height, float corner) {
  static std::map<std::tuple<int, int, int>, Sprite> made;
  auto& slot = made[{width, height, static_cast<int>(corner)}];
  if (!slot.Empty()) return slot;
  const std::vector<float> dx = OutsideDistances(width, corner), dy = OutsideDistances(height, corner);
  std::vector<uint8_t> columnAlpha(dx.size());
  for (size_t x = 0; x < dx.size(); ++x) columnAlpha[x] = CoverageByte(corner - std::abs(dx[x]) + 0.5f);
  onestroke::Image image(width, height, Color::White());
  for (int y = 0; y < height; ++y) {
    uint8_t* row = image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
    const float rowDistance = dy[static_cast<size_t>(y)];
    const uint8_t rowAlpha = CoverageByte(corner - std::abs(rowDistance) + 0.5f);
    for (int x = 0; x < width; ++x) {
      const float columnDistance = dx[static_cast<size_t>(x)];
      uint8_t alpha;
      if (rowDistance == 0)
        alpha = columnAlpha[static_cast<size_t>(x)];
      else if (columnDistance == 0)
        alpha = rowAlpha;
      else
        alpha = CoverageByte(corner - std::hypot(columnDistance, rowDistance) + 0.5f);
      row[static_cast<size_t>(x) * 4 + 3] = alpha;
    }
  }
  slot = Sprite::FromImage(std::move(image));
  return slot;
}

void RoundedPictureOnShow::OnEnable() {
  auto* image = entity().GetComponent<ui::Image>();
  auto* rect = entity().GetComponent<ui::RectTransform>();
  if (!image || !rect || !image->sprite.Empty()) return;
  image->sprite = RoundedPicture(static_cast<int>(rect->sizeDelta.x), static_cast<int>(rect->sizeDelta.y), corner);
}

}  // namespace onestroke
