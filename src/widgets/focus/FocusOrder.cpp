// Reading order and directional moves over focus spots.
#include "widgets/focus/FocusOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace onestroke {
namespace {

constexpr float kEqualScore = 0.5f;  // pixels: scores closer than this count as equal

Vec2 Unit(FocusDirection direction) {
  switch (direction) {
    case FocusDirection::Up: return {0, 1};
    case FocusDirection::Down: return {0, -1};
    case FocusDirection::Left: return {-1, 0};
    case FocusDirection::Right: return {1, 0};
  }
  return {};
}

std::optional<size_t> Nearest(std::span<const FocusSpot> spots, size_t from, FocusDirection direction,
                              const std::vector<size_t>& rank, bool sameGroupOnly) {
  const Vec2 d = Unit(direction);
  const FocusSpot& start = spots[from];
  const Vec2 origin = start.rect.Center();
  const float reach = (d.x != 0 ? start.rect.width : start.rect.height) / 2;
  std::optional<size_t> best;
  float bestScore = 0;
  for (size_t i = 0; i < spots.size(); ++i) {
    if (i == from || (sameGroupOnly && spots[i].group != start.group)) continue;
    const Vec2 v = spots[i].rect.Center() - origin;
    const float along = v.x * d.x + v.y * d.y;
    if (along <= reach) continue;
    const float across = std::fabs(v.x * d.y - v.y * d.x);
    const float score = along + 2 * across;
    if (!best || score < bestScore - kEqualScore || (score < bestScore + kEqualScore && rank[i] < rank[*best])) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

std::vector<size_t> ReadingOrder(std::span<const FocusSpot> spots) {
  std::vector<size_t> order(spots.size());
  std::iota(order.begin(), order.end(), size_t{0});
  auto top = [&](size_t i) { return spots[i].rect.Center().y; };
  auto leftFirst = [&](size_t a, size_t b) { return spots[a].rect.Center().x < spots[b].rect.Center().x; };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return top(a) > top(b); });
  // Cut the column into rows, then read each row from the left.
  auto rowStart = order.begin();
  for (auto it = order.begin(); it != order.end(); ++it) {
    const float tolerance = std::min(spots[*rowStart].rect.height, spots[*it].rect.height) / 2;
    if (top(*rowStart) - top(*it) >= tolerance) {
      std::stable_sort(rowStart, it, leftFirst);
      rowStart = it;
    }
  }
  std::stable_sort(rowStart, order.end(), leftFirst);
  return order;
}

std::optional<size_t> NextInDirection(std::span<const FocusSpot> spots, size_t from, FocusDirection direction) {
  if (from >= spots.size()) return std::nullopt;
  const std::vector<size_t> order = ReadingOrder(spots);
  std::vector<size_t> rank(spots.size());
  for (size_t place = 0; place < order.size(); ++place) rank[order[place]] = place;
  if (spots[from].keepsToGroup)
    if (auto inGroup = Nearest(spots, from, direction, rank, true)) return inGroup;
  return Nearest(spots, from, direction, rank, false);
}

}  // namespace onestroke
