// The digits 1 to 9 as round-ended pen strokes, so badges need no font.
#include "devtools/art/Digits.h"

#include <cmath>

#include "devtools/art/Shapes.h"

namespace onestroke::art {
namespace {

using Path = std::vector<Vec2>;

// Appends points along a circular arc from `from` to `to` degrees (either direction).
void AddArc(Path& path, Vec2 centre, float radius, float fromDegrees, float toDegrees) {
  // Both ends are included, so a call appends 25 points. A full circle steps by 15 degrees and its
  // last point lands on its first, which closes the loop without a special case.
  const int steps = 24;
  for (int i = 0; i <= steps; ++i) {
    const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps) * kPi / 180;
    path.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
  }
}

// Appends points along the quadratic curve from p0 to p2 pulled toward p1.
void AddCurve(Path& path, Vec2 p0, Vec2 p1, Vec2 p2) {
  const int steps = 20;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    path.push_back(p0 * ((1 - t) * (1 - t)) + p1 * (2 * (1 - t) * t) + p2 * (t * t));
  }
}

Path Circle(Vec2 centre, float radius) {
  Path path;
  AddArc(path, centre, radius, 0, 360);
  return path;
}

}  // namespace

// Strokes that belong together are made to touch by their numbers, so move them as a pair. The two
// arcs of 3 both meet at (0, 0.04), and the curve of 6 ends at (-0.4, -0.3), the leftmost point of
// its circle. The default case draws 9, which is the 6 with every coordinate negated, and it also
// catches values outside 1 to 9.
std::vector<Path> DigitStrokes(int digit) {
  switch (digit) {
    case 1: return {{{-0.22f, 0.42f}, {0.06f, 0.7f}, {0.06f, -0.7f}}};
    case 2: {
      Path p;
      AddArc(p, {0, 0.3f}, 0.38f, 155, -20);
      p.push_back({-0.4f, -0.68f});
      p.push_back({0.42f, -0.68f});
      return {p};
    }
    case 3: {
      Path p;
      AddArc(p, {0, 0.36f}, 0.32f, 150, -90);
      AddArc(p, {0, -0.32f}, 0.36f, 90, -150);
      return {p};
    }
    case 4: return {{{0.2f, -0.7f}, {0.2f, 0.7f}, {-0.44f, -0.22f}, {0.46f, -0.22f}}};
    case 5: {
      Path p = {{0.38f, 0.68f}, {-0.28f, 0.68f}, {-0.34f, 0.08f}};
      AddArc(p, {0, -0.28f}, 0.42f, 125, -150);
      return {p};
    }
    case 6: {
      Path p;
      AddCurve(p, {0.3f, 0.7f}, {-0.44f, 0.4f}, {-0.4f, -0.3f});
      return {p, Circle({0, -0.3f}, 0.4f)};
    }
    case 7: return {{{-0.42f, 0.68f}, {0.42f, 0.68f}, {-0.08f, -0.7f}}};
    case 8: return {Circle({0, 0.37f}, 0.3f), Circle({0, -0.32f}, 0.38f)};
    default: {
      Path p;
      AddCurve(p, {-0.3f, -0.7f}, {0.44f, -0.4f}, {0.4f, 0.3f});
      return {p, Circle({0, 0.3f}, 0.4f)};
    }
  }
}

Shape DigitShape(int digit, Vec2 centre, float height, float pen) {
  std::vector<Shape> parts;
  // The 1.4 is the height of the pen's path, not of the ink. A height of 0.72 gives a scale of
  // 0.514, and a pen of 0.17 adds half its width at both ends, so a 1 covers about 0.89.
  const float scale = height / 1.4f;
  for (Path path : DigitStrokes(digit)) {
    for (Vec2& p : path) p = centre + p * scale;
    parts.push_back(Stroke(std::move(path), pen / 2));
  }
  return Union(std::move(parts));
}

}  // namespace onestroke::art
