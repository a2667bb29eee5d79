// Interface elements and rounded pictures.
#include "widgets/common/InterfaceParts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/ui/Image.h"
#include "widgets/art/ArtCatalog.h"

namespace onestroke {

ui::RectTransform* AddRect(Entity& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  Entity* e = parent.CreateChild(name);
  auto* rect = e->AddComponent<ui::RectTransform>();
  rect->SetAnchors(anchor);
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

Sprite IconSprite(const std::string& name) { return ArtSprite(name); }

ui::RectTransform* AddCoveringRect(Entity& parent, const char* name, float inset) {
  ui::RectTransform* rect = AddRect(parent, name, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset});
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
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
namespace {

// A quarter disc of radius `corner` filling a square, its round side toward the corner (x, y: 0 or 1).
const Sprite& CornerPicture(int corner, int x, int y) {
  static std::map<std::tuple<int, int, int>, Sprite> made;
  auto& slot = made[{corner, x, y}];
  if (!slot.Empty()) return slot;
  onestroke::Image image(corner, corner);
  for (int py = 0; py < corner; ++py)
    for (int px = 0; px < corner; ++px) {
      // Distance from the disc's centre, which sits at the square's inner corner.
      const float dx = x ? px + 0.5f : corner - px - 0.5f, dy = y ? corner - py - 0.5f : py + 0.5f;
      image.Set(px, py, Color::White().WithAlpha(std::clamp(corner - std::hypot(dx, dy) + 0.5f, 0.f, 1.f)));
    }
  slot = Sprite::FromImage(std::move(image));
  return slot;
}

ui::Image* Piece(ui::RectTransform& card, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size) {
  ui::RectTransform* rect = AddRect(card.entity(), name, anchorMin, {0, 0}, size);
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->pivot = pivot;
  auto* image = rect->entity().AddComponent<ui::Image>();
  image->raycastTarget = false;
  return image;
}

}  // namespace

std::vector<ui::Image*> AddRoundedFill(ui::RectTransform& card, float corner) {
  const int c = static_cast<int>(corner);
  std::vector<ui::Image*> pieces = {
      Piece(card, "Middle", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -2 * corner}),
      Piece(card, "TopEdge", {0, 1}, {1, 1}, {0.5f, 1}, {-2 * corner, corner}),
      Piece(card, "BottomEdge", {0, 0}, {1, 0}, {0.5f, 0}, {-2 * corner, corner}),
  };
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y) {
      const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
      ui::Image* piece = Piece(card, "Corner", at, at, at, {corner, corner});
      piece->sprite = CornerPicture(c, x, y);
      pieces.push_back(piece);
    }
  return pieces;
}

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
