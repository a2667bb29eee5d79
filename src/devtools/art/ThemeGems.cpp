// The "gems" dot theme: fourteen cut gemstones seen from above, their facets lit from the upper left.
#include <algorithm>
#include <cmath>

#include "devtools/art/DotThemes.h"

namespace onestroke::art {
namespace {

using Girdle = std::vector<Vec2>;  // the girdle, counter-clockwise, in frame units

Girdle Regular(int corners, float radius, float rotation, Vec2 stretch = {1, 1}) {
  Girdle points;
  for (int i = 0; i < corners; ++i) {
    const float a = rotation + 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
    points.push_back({std::cos(a) * radius * stretch.x, std::sin(a) * radius * stretch.y});
  }
  return points;
}

// A rectangle of half-size (w, h) with its corners cut by `cut`.
Girdle CutCorners(float w, float h, float cut) {
  return {{w, -h + cut}, {w, h - cut}, {w - cut, h}, {-w + cut, h}, {-w, h - cut}, {-w, -h + cut}, {-w + cut, -h}, {w - cut, -h}};
}

// A drop: round at the bottom, pointed at the top.
Girdle Pear() {
  Girdle points;
  for (int i = 0; i <= 10; ++i) {
    const float a = -kPi * 0.1f - kPi * 0.8f * static_cast<float>(i) / 10;  // the round lower part
    points.push_back({std::cos(a) * 0.62f, -0.2f + std::sin(a) * 0.62f});
  }
  points.push_back({-0.32f, 0.5f});
  points.push_back({0, 0.95f});
  points.push_back({0.32f, 0.5f});
  std::reverse(points.begin(), points.end());
  return points;
}

Girdle Marquise() {
  Girdle points;
  for (int i = 0; i < 14; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 14;
    points.push_back({std::cos(a) * 0.5f, std::sin(a) * 0.95f * (0.55f + 0.45f * std::abs(std::sin(a)))});
  }
  return points;
}

Girdle Cut(int index) {
  switch (index) {
    case 0: return Regular(16, 0.92f, kPi / 16);
    case 1: return Regular(16, 0.94f, kPi / 16, {0.78f, 1});
    case 2: return CutCorners(0.66f, 0.88f, 0.22f);
    case 3: return Regular(4, 1.05f, kPi / 4);
    case 4: return Regular(12, 0.92f, kPi / 12, {1, 0.92f});
    case 5: return Pear();
    case 6: return Marquise();
    case 7: return Regular(3, 1.02f, kPi / 2, {1, 0.95f});
    case 8: return Regular(6, 0.94f, 0);
    case 9: return Regular(8, 0.93f, kPi / 8);
    case 10: return Regular(4, 0.98f, kPi / 2, {0.8f, 1});
    case 11: return CutCorners(0.5f, 0.92f, 0.1f);
    case 12: return CutCorners(0.8f, 0.8f, 0.3f);
    default: return Regular(5, 0.94f, kPi / 2);
  }
}

// Brighter toward the light (upper left), darker away from it.
Color FacetColor(Color base, Vec2 direction, float lift) {
  const Vec2 light = Vec2{-0.55f, 0.83f};
  const float shade = Vec2::Dot(direction.Normalized(), light) * 0.5f + 0.5f;
  return Color::Lerp(Darken(base, 0.35f), Lighten(base, 0.5f), std::clamp(shade + lift, 0.f, 1.f));
}

}  // namespace

// Design note: a gem is its girdle outline (a polygon) and a table (the same outline shrunk). Each
// girdle edge and the matching table edge bound one crown facet, shaded by which way it faces; the
// table is the lightest part. Facets alternate a little in lightness so neighbours stay apart.
std::vector<Drawer> GemDots() {
  std::vector<Drawer> dots;
  for (int i = 0; i < kPicturesPerTheme; ++i) {
    const Color base = CandyColors()[static_cast<size_t>((i * 11 + 6) % kPicturesPerTheme)];
    const Girdle girdle = Cut(i);
    dots.push_back([base, girdle](Canvas& canvas, Frame f) {
      Girdle outer, table;
      for (Vec2 p : girdle) {
        outer.push_back(f.At(p.x, p.y));
        table.push_back(f.At(p.x * 0.52f, p.y * 0.52f + 0.04f));
      }
      const Shape gem = Grow(Polygon(outer), f.Len(0.03f));
      DrawDropShadow(canvas, gem, f, 0.28f);
      canvas.Fill(gem, Darken(base, 0.3f));
      for (size_t k = 0; k < outer.size(); ++k) {
        const size_t next = (k + 1) % outer.size();
        const Vec2 middle = (outer[k] + outer[next] + table[k] + table[next]) * 0.25f - f.centre;
        canvas.Fill(Polygon({outer[k], outer[next], table[next], table[k]}),
                    FacetColor(base, middle, k % 2 == 0 ? 0.06f : -0.06f));
      }
      canvas.Fill(Polygon(table), LinearGradient(f.At(-0.3f, 0.4f), f.At(0.3f, -0.3f), Lighten(base, 0.55f), Lighten(base, 0.15f)));
      canvas.Fill(Intersect(gem, Outline(gem, f.Len(0.05f))), Darken(base, 0.4f).WithAlpha(0.5f));
      canvas.Fill(Star(f.At(-0.3f, 0.32f), f.Len(0.2f), f.Len(0.05f), 4, f.Len(0.01f)), Color::White().WithAlpha(0.95f));
    });
  }
  return dots;
}

}  // namespace onestroke::art
