// Signed-distance shapes for the procedural art: primitives, outlines and the ways to combine them.
#include "devtools/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace onestroke::art {
namespace {

// Builds shapes as functions that take a point and return a signed distance: negative inside, zero
// on the edge, positive outside. Primitives compute the distance directly, while combinators call
// the shapes they hold and merge the results or alter the sample point first. The lambdas hold
// their inputs by value, so a shape can outlive the arguments it was made from. Several results
// are approximate away from the edge, which matters when they are passed on to Grow or Outline,
// since both offset the distance as given.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  // h is the position of the nearest point along the segment, clamped so that points beyond an end
  // measure to that end. The floor on the squared length avoids 0 / 0 when a equals b; h is then 0
  // and the result is the distance to a.
  const float h = std::clamp(Vec2::Dot(pa, ba) / std::max(ba.SqrLength(), 1e-12f), 0.f, 1.f);
  return (pa - ba * h).Length();
}

Vec2 Rotated(Vec2 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

std::vector<Vec2> RegularCorners(Vec2 centre, float radius, int sides, float rotation) {
  std::vector<Vec2> corners;
  for (int i = 0; i < sides; ++i) {
    const float angle = rotation + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    corners.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
  }
  return corners;
}

}  // namespace

Shape Disc(Vec2 centre, float radius) {
  return [=](Vec2 p) { return Vec2::Distance(p, centre) - radius; };
}

// Scaling to the unit circle gives a distance that is exact on the outline and close enough
// elsewhere for one-pixel anti-aliasing and soft edges.
Shape Ellipse(Vec2 centre, Vec2 radii) {
  return [=](Vec2 p) {
    const Vec2 q = p - centre;
    const Vec2 n = {q.x / radii.x, q.y / radii.y};
    const float k = n.Length();
    // At the centre both k and the gradient vanish, and the formula below would give 0, which
    // means "on the edge". The smaller radius is the true depth there.
    if (k < 1e-6f) return -std::min(radii.x, radii.y);
    const Vec2 grad = {n.x / radii.x, n.y / radii.y};
    // Dividing by the gradient turns the unit-circle value back into a length. With both radii
    // equal to R this reduces to exactly |q| - R.
    return (k - 1) * k / std::max(grad.Length(), 1e-6f);
  };
}

Shape Ring(Vec2 centre, float radius, float thickness) {
  return [=](Vec2 p) { return std::abs(Vec2::Distance(p, centre) - radius) - thickness / 2; };
}

Shape RoundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius) {
  return [=](Vec2 p) {
    const Vec2 q = {std::abs(p.x - centre.x) - halfSize.x + cornerRadius,
                    std::abs(p.y - centre.y) - halfSize.y + cornerRadius};
    // Only the positive parts count outside, which gives straight sides and round corners; the min
    // term below supplies the depth inside. For half size (2, 1) and corner 0.5, the centre has q
    // = (-1.5, -0.5) and the result is 0 - 0.5 - 0.5 = -1, the distance to the nearest side.
    const Vec2 outside = {std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.f) - cornerRadius;
  };
}

Shape Capsule(Vec2 a, Vec2 b, float radius) {
  return [=](Vec2 p) { return SegmentDistance(p, a, b) - radius; };
}

Shape Stroke(std::vector<Vec2> points, float radius) {
  return [points = std::move(points), radius](Vec2 p) {
    // An empty list keeps this huge value, so the stroke covers nothing; a single point becomes a
    // disc.
    float best = 1e9f;
    if (points.size() == 1) best = Vec2::Distance(p, points[0]);
    for (size_t i = 1; i < points.size(); ++i) best = std::min(best, SegmentDistance(p, points[i - 1], points[i]));
    return best - radius;
  };
}

Shape Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float thickness) {
  // Reversed angles describe the same sweep, not the rest of the circle.
  if (toAngle < fromAngle) std::swap(fromAngle, toAngle);
  const Vec2 endA = centre + Vec2{std::cos(fromAngle), std::sin(fromAngle)} * radius;
  const Vec2 endB = centre + Vec2{std::cos(toAngle), std::sin(toAngle)} * radius;
  return [=](Vec2 p) {
    const Vec2 q = p - centre;
    // atan2 yields -pi to pi, and the loop only raises the angle, so fromAngle should not lie
    // below -pi. For a sweep from 3.69 to 5.73, a point straight below the centre starts at -1.57,
    // becomes 4.71 and falls inside the sweep.
    float angle = std::atan2(q.y, q.x);
    while (angle < fromAngle) angle += 2 * kPi;
    // Outside the sweep the nearer end point decides, which gives the band its round ends.
    const float band = angle <= toAngle ? std::abs(q.Length() - radius)
                                        : std::min(Vec2::Distance(p, endA), Vec2::Distance(p, endB));
    return band - thickness / 2;
  };
}

// Exact polygon distance: the nearest edge gives the magnitude, a crossing count the sign.
Shape Polygon(std::vector<Vec2> points) {
  return [v = std::move(points)](Vec2 p) {
    float best = 1e9f;
    bool inside = false;
    // Starting j at the last corner includes the closing edge. With no corners the loop never runs
    // and every point counts as outside.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
      best = std::min(best, SegmentDistance(p, v[j], v[i]));
      // Comparing with > on both ends counts a corner shared by two edges consistently and skips
      // horizontal edges, so the division below never has a zero divisor.
      if ((v[i].y > p.y) != (v[j].y > p.y) &&
          p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
        inside = !inside;
    }
    return inside ? -best : best;
  };
}

Shape RoundedPolygon(Vec2 centre, float radius, int sides, float rounding, float rotation) {
  // Growing pushes the sides out by `rounding`, so the corners are first pulled in far enough to
  // move the sides in by the same amount. For a triangle the cosine is 0.5, so a rounding of 0.08
  // pulls the corners in by 0.16. Needs at least three sides, as the cosine is zero at two.
  const float inset = rounding / std::cos(kPi / static_cast<float>(sides));
  return Grow(Polygon(RegularCorners(centre, radius - inset, sides, rotation)), rounding);
}

Shape Star(Vec2 centre, float outer, float inner, int points, float rounding, float rotation) {
  std::vector<Vec2> corners;
  const float shrink = rounding * 1.6f;  // the tips are sharp, so they pull in more than the sides
  for (int i = 0; i < 2 * points; ++i) {
    const float angle = rotation + kPi * static_cast<float>(i) / static_cast<float>(points);
    // Even corners are tips and odd ones notches, so a five-pointed star has ten corners, 36
    // degrees apart.
    const float r = (i % 2 == 0 ? outer - shrink : inner - rounding * 0.5f);
    corners.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * r);
  }
  return Grow(Polygon(std::move(corners)), rounding);
}

// Two discs for the lobes joined to a rotated square for the point, blended at the seams.
Shape Heart(Vec2 centre, float size) {
  const float r = size * 0.3f;
  const Vec2 left = centre + Vec2{-0.26f, 0.17f} * size;
  const Vec2 right = centre + Vec2{0.26f, 0.17f} * size;
  const Vec2 tip = centre + Vec2{0, -0.5f} * size;
  const Shape lobes = Union({Disc(left, r), Disc(right, r)});
  const Shape point = Polygon({tip, left + Vec2{-r * 0.92f, -r * 0.38f}, centre + Vec2{0, 0.05f * size},
                               right + Vec2{r * 0.92f, -r * 0.38f}});
  return SmoothUnion(lobes, Grow(point, -size * 0.02f), size * 0.08f);
}

Shape Blob(Vec2 centre, float radius, std::vector<float> amplitudes, std::vector<float> phases) {
  return [=](Vec2 p) {
    const Vec2 q = p - centre;
    const float angle = std::atan2(q.y, q.x);
    float r = 1;
    for (size_t k = 0; k < amplitudes.size(); ++k)
      r += amplitudes[k] * std::sin(static_cast<float>(k + 2) * angle + (k < phases.size() ? phases[k] : 0.f));
    // The radial gap overstates the distance wherever the outline slopes, so it is scaled down;
    // the sign and the outline itself stay the same.
    return (q.Length() - radius * r) * 0.85f;
  };
}

Shape Leaf(Vec2 base, Vec2 tip, float width) {
  const Vec2 mid = Vec2::Lerp(base, tip, 0.5f);
  const float half = Vec2::Distance(base, tip) / 2;
  // Must not be zero, since the radius divides by it. With half = 4 and w = 2 the radius is 20 / 4
  // = 5, and each centre lies 3 off the middle.
  const float w = width / 2;
  // Circle through base, tip and the point `w` off the middle: radius R, centre at distance R - w.
  const float radius = (half * half + w * w) / (2 * w);
  const Vec2 across = Rotated((tip - base).Normalized(), kPi / 2);
  return Intersect(Disc(mid + across * (radius - w), radius), Disc(mid - across * (radius - w), radius));
}

Shape Union(std::vector<Shape> shapes) {
  return [shapes = std::move(shapes)](Vec2 p) {
    float best = 1e9f;
    for (const auto& s : shapes) best = std::min(best, s(p));
    return best;
  };
}

Shape SmoothUnion(Shape a, Shape b, float blend) {
  return [=](Vec2 p) {
    const float da = a(p), db = b(p);
    // h weighs the two distances. Once they differ by `blend` or more it clamps and the result is
    // the plain minimum; where they are equal, blend / 4 is taken off. With both at 0.1 and a
    // blend of 0.4 the result is 0, so the edge bulges out to fill the seam. `blend` must not be
    // zero.
    const float h = std::clamp(0.5f + 0.5f * (db - da) / blend, 0.f, 1.f);
    return db + (da - db) * h - blend * h * (1 - h);
  };
}

Shape Subtract(Shape from, Shape cut) {
  // Negating `cut` swaps its inside and outside, so the maximum keeps what lies in `from` but not
  // in `cut`.
  return [=](Vec2 p) { return std::max(from(p), -cut(p)); };
}

Shape Intersect(Shape a, Shape b) {
  return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape Grow(Shape shape, float amount) {
  return [=](Vec2 p) { return shape(p) - amount; };
}

Shape Outline(Shape shape, float thickness) {
  return [=](Vec2 p) { return std::abs(shape(p)) - thickness / 2; };
}

Shape Move(Shape shape, Vec2 offset) {
  return [=](Vec2 p) { return shape(p - offset); };
}

Shape Turn(Shape shape, Vec2 pivot, float angle) {
  // The sample point turns backwards, which makes the shape appear turned forwards by `angle`.
  return [=](Vec2 p) { return shape(pivot + Rotated(p - pivot, -angle)); };
}

Shape Scale(Shape shape, Vec2 pivot, float factor) {
  // The final multiplication restores real lengths. A unit disc scaled by 2 and sampled 3 from its
  // pivot gives (1.5 - 1) * 2 = 1. `factor` must be positive.
  return [=](Vec2 p) { return shape(pivot + (p - pivot) / factor) * factor; };
}

}  // namespace onestroke::art
