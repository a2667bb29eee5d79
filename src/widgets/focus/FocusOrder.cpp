// Reading order and directional moves over focus spots.
#include "widgets/focus/FocusOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace onestroke {
namespace {

constexpr float kEqualScore = 0.5f;  // pixels: scores closer than this count as equal
constexpr float kCone = 1.2f;   // a centre off the line of sight counts as ahead up to this far aside per unit along
constexpr float kSide = 2.f;    // a spot counts as on that side up to this far across per unit along

Vec2 Unit(FocusDirection direction) {
  switch (direction) {
    case FocusDirection::Up: return {0, 1};
    case FocusDirection::Down: return {0, -1};
    case FocusDirection::Left: return {-1, 0};
    case FocusDirection::Right: return {1, 0};
  }
  return {};
}

// How far a point lies outside a span, and how far apart two spans are (0 inside, or overlapping).
float Outside(float point, float min, float max) { return std::max({0.f, min - point, point - max}); }
float Gap(float min1, float max1, float min2, float max2) { return std::max({0.f, min2 - max1, min1 - max2}); }

std::optional<size_t> Nearest(std::span<const FocusSpot> spots, size_t from, FocusDirection direction,
                              const std::vector<size_t>& rank, bool sameGroupOnly, bool inCone) {
  const Vec2 d = Unit(direction);
  const bool sideways = d.x != 0;
  const Rect& start = spots[from].rect;
  const Vec2 origin = start.Center();
  const float reach = (sideways ? start.width : start.height) / 2;
  std::optional<size_t> best;
  float bestScore = 0, bestOffset = 0;
  for (size_t i = 0; i < spots.size(); ++i) {
    if (i == from || (sameGroupOnly && spots[i].group != spots[from].group)) continue;
    const Rect& r = spots[i].rect;
    const Vec2 v = r.Center() - origin;
    const float along = v.x * d.x + v.y * d.y;
    const float across = sideways ? Outside(origin.y, r.y, r.y + r.height) : Outside(origin.x, r.x, r.x + r.width);
    const float gap = sideways ? Gap(start.y, start.y + start.height, r.y, r.y + r.height)
                               : Gap(start.x, start.x + start.width, r.x, r.x + r.width);
    const float offset = std::fabs(sideways ? v.y : v.x);
    const bool ahead = gap <= along && (gap == 0 || offset <= kCone * along);
    if (along <= reach || gap > kSide * along || (inCone && !ahead)) continue;
    const float score = along + 2 * across;
    const bool better = !best || score < bestScore - kEqualScore ||
                        (score < bestScore + kEqualScore &&
                         (offset < bestOffset - kEqualScore || (offset < bestOffset + kEqualScore && rank[i] < rank[*best])));
    if (better) {
      best = i;
      bestScore = score;
      bestOffset = offset;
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
  for (bool inCone : {true, false}) {
    if (spots[from].keepsToGroup)
      if (auto inGroup = Nearest(spots, from, direction, rank, true, inCone)) return inGroup;
    if (auto any = Nearest(spots, from, direction, rank, false, inCone)) return any;
  }
  return std::nullopt;
}

}  // namespace onestroke
