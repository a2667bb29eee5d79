// Anti-aliased shapes as coloured triangles.
#include "platform/render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace onestroke {
namespace {

Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

// Core and feathered extent of a shape whose true edge lies `half` pixels from its middle: the solid
// part ends half a feather inside, the soft part half a feather outside. Shapes thinner than a feather
// keep a zero-width core, reach a whole feather out (so every pixel centre they cross is hit) and
// fade instead.
struct Extent {
  float core;
  float outer;
  float alphaScale;
};
Extent ExtentOf(float half) {
  half = std::max(half, 0.f);
  const float core = std::max(half - kFeatherPixels / 2, 0.f);
  const float alphaScale = half < kFeatherPixels / 2 ? 2 * half / kFeatherPixels : 1.f;
  return {core, std::max(half + kFeatherPixels / 2, kFeatherPixels), alphaScale};
}

// A circular sector with a feathered rim: `span` radians starting at `start`. A full circle fans out
// from its centre; a half disc (a line's round end) fans out from the first rim vertex instead, so
// the chord it shares with the line's body is a real triangle edge and the rasteriser leaves no seam.
void AppendFan(Mesh& mesh, Vec2 center, float radius, float start, float span, int segments, Color color) {
  const Extent e = ExtentOf(radius);
  const Color solid = color.WithAlpha(color.a * e.alphaScale);
  const Color clear = color.WithAlpha(0);
  const bool fromCenter = span > kPi * 1.5f;
  const int c = fromCenter ? mesh.Add(center, solid) : -1;
  int first = -1, firstOut = -1, prevIn = -1, prevOut = -1;
  for (int i = 0; i <= segments; ++i) {
    // A full circle closes on its first vertices exactly: a recomputed end point would not match them
    // to the bit and the seam would be drawn twice.
    const bool closing = fromCenter && i == segments;
    const Vec2 dir = Direction(start + span * static_cast<float>(i) / static_cast<float>(segments));
    const int in = closing ? first : mesh.Add(center + dir * e.core, solid);
    const int out = closing ? firstOut : mesh.Add(center + dir * e.outer, clear);
    if (i == 0) {
      first = in;
      firstOut = out;
    }
    if (i > 0) {
      if (e.core > 0) {
        if (fromCenter)
          mesh.Triangle(c, prevIn, in);
        else if (i > 1)
          mesh.Triangle(first, prevIn, in);
      }
      mesh.Quad(prevIn, prevOut, out, in);
    }
    prevIn = in;
    prevOut = out;
  }
}

}  // namespace

int CircleSegments(float radiusPixels) {
  constexpr float kMaxError = 0.25f;  // pixels between a chord and the arc
  if (radiusPixels <= kMaxError * 2) return 8;
  const float step = std::acos(1 - kMaxError / radiusPixels);
  return std::clamp(static_cast<int>(std::ceil(kPi / step)), 8, 128);
}

void AppendLine(Mesh& mesh, Vec2 from, Vec2 to, float width, Color fromColor, Color toColor) {
  const float half = width / 2;
  const Vec2 along = to - from;
  if (along.SqrLength() < 1e-8f) {
    AppendDisc(mesh, from, half, fromColor);
    return;
  }
  const Vec2 d = along.Normalized();
  const Vec2 n{-d.y, d.x};
  const Extent e = ExtentOf(half);
  const Color a = fromColor.WithAlpha(fromColor.a * e.alphaScale);
  const Color b = toColor.WithAlpha(toColor.a * e.alphaScale);

  // Body: the solid core plus one feather strip on each side.
  const int aOutL = mesh.Add(from + n * e.outer, a.WithAlpha(0));
  const int aInL = mesh.Add(from + n * e.core, a);
  const int aInR = mesh.Add(from - n * e.core, a);
  const int aOutR = mesh.Add(from - n * e.outer, a.WithAlpha(0));
  const int bOutL = mesh.Add(to + n * e.outer, b.WithAlpha(0));
  const int bInL = mesh.Add(to + n * e.core, b);
  const int bInR = mesh.Add(to - n * e.core, b);
  const int bOutR = mesh.Add(to - n * e.outer, b.WithAlpha(0));
  mesh.Quad(aOutL, bOutL, bInL, aInL);
  if (e.core > 0) mesh.Quad(aInL, bInL, bInR, aInR);
  mesh.Quad(aInR, bInR, bOutR, aOutR);

  // Round ends: half discs whose rims meet the body's edges.
  const float angle = std::atan2(n.y, n.x);
  // An even count puts a vertex on the tip of each end.
  const int segments = std::max(4, (CircleSegments(half) / 2 + 1) / 2 * 2);
  AppendFan(mesh, from, half, angle, kPi, segments, fromColor);
  AppendFan(mesh, to, half, angle + kPi, kPi, segments, toColor);
}

void AppendDisc(Mesh& mesh, Vec2 center, float radius, Color color) {
  AppendFan(mesh, center, radius, 0, 2 * kPi, CircleSegments(radius), color);
}

void AppendRing(Mesh& mesh, Vec2 center, float innerRadius, float outerRadius, Color color) {
  if (outerRadius < innerRadius) std::swap(innerRadius, outerRadius);
  const float middle = (innerRadius + outerRadius) / 2;
  AppendRoundedRing(mesh, center - Vec2(middle, middle), center + Vec2(middle, middle), middle, outerRadius - innerRadius, color);
}

// Walks the outline corner by corner, clockwise on screen from the top-right corner; the straight sides
// are the quads between one corner's last points and the next corner's first.
void AppendRoundedRing(Mesh& mesh, Vec2 min, Vec2 max, float cornerRadius, float width, Color color) {
  const Extent e = ExtentOf(width / 2);
  const float radius = std::clamp(cornerRadius, 0.f, std::min(max.x - min.x, max.y - min.y) / 2);
  const Color solid = color.WithAlpha(color.a * e.alphaScale);
  const Color clear = color.WithAlpha(0);
  // Offsets from the outline, from the inside out: soft, solid, solid, soft.
  const float offsets[4] = {-e.outer, -e.core, e.core, e.outer};
  const Color colors[4] = {clear, solid, solid, clear};
  const Vec2 centers[4] = {{max.x - radius, min.y + radius}, {max.x - radius, max.y - radius},
                           {min.x + radius, max.y - radius}, {min.x + radius, min.y + radius}};
  const int perCorner = std::max(2, CircleSegments(radius + e.outer) / 4);
  int prev[4] = {}, firstIds[4] = {};
  bool started = false;
  for (int corner = 0; corner <= 4; ++corner) {
    const bool closing = corner == 4;
    for (int i = 0; i <= (closing ? 0 : perCorner); ++i) {
      const float angle = -kPi / 2 + kPi / 2 * (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(perCorner));
      const Vec2 dir = Direction(angle);
      int ids[4];
      for (int k = 0; k < 4; ++k)
        ids[k] = closing ? firstIds[k] : mesh.Add(centers[corner] + dir * std::max(radius + offsets[k], 0.f), colors[k]);
      if (!started) std::copy(ids, ids + 4, firstIds);
      if (started)
        for (int k = 0; k < 3; ++k)
          if (k != 1 || e.core > 0) mesh.Quad(prev[k], ids[k], ids[k + 1], prev[k + 1]);
      std::copy(ids, ids + 4, prev);
      started = true;
    }
  }
}

void AppendQuad(Mesh& mesh, const Vec2 (&corners)[4], Color color) {
  const int a = mesh.Add(corners[0], color, {0, 0});
  const int b = mesh.Add(corners[1], color, {1, 0});
  const int c = mesh.Add(corners[2], color, {1, 1});
  const int d = mesh.Add(corners[3], color, {0, 1});
  mesh.Quad(a, b, c, d);
}

std::optional<UprightRect> UprightRectOf(std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.size() != 4 || indices.size() != 6) return std::nullopt;
  UprightRect r{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x, vertices[0].position.y};
  for (const Vertex& v : vertices) {
    r.left = std::min(r.left, v.position.x), r.right = std::max(r.right, v.position.x);
    r.top = std::min(r.top, v.position.y), r.bottom = std::max(r.bottom, v.position.y);
  }
  if (r.right <= r.left || r.bottom <= r.top) return std::nullopt;
  int corners = 0;
  for (const Vertex& v : vertices) {
    const bool atLeft = v.position.x == r.left, atRight = v.position.x == r.right;
    const bool atTop = v.position.y == r.top, atBottom = v.position.y == r.bottom;
    if (!(atLeft || atRight) || !(atTop || atBottom)) return std::nullopt;
    corners |= 1 << ((atRight ? 1 : 0) + (atBottom ? 2 : 0));
  }
  if (corners != 0xF) return std::nullopt;
  for (const int i : indices)
    if (i < 0 || i > 3) return std::nullopt;
  // Two triangles sharing two vertices that are opposite corners: the diagonal.
  int shared[3], n = 0;
  for (size_t k = 0; k < 3; ++k)
    if (std::count(indices.begin() + 3, indices.end(), indices[k]) == 1) shared[n++] = indices[k];
  if (n != 2) return std::nullopt;
  const Vec2 p = vertices[static_cast<size_t>(shared[0])].position, q = vertices[static_cast<size_t>(shared[1])].position;
  if (p.x == q.x || p.y == q.y) return std::nullopt;
  return r;
}

}  // namespace onestroke
