// Anti-aliased shapes as coloured triangles: thick lines with round ends, discs, rings and rounded outlines.
//
// SDL_Renderer has no anti-aliasing, so every edge gets a feather: a strip one pixel wide whose outer
// vertices have alpha 0, which the rasteriser's colour interpolation turns into a soft edge. All sizes
// here are target pixels.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderBackend.h"

namespace onestroke {

// Triangles collected for one DrawTriangles call.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  int Add(Vec2 position, Color color, Vec2 uv = {}) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  void Quad(int a, int b, int c, int d) {  // a b c d around the quad
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
};

inline constexpr float kFeatherPixels = 1.f;  // width of the soft edge

// A line from `from` to `to` (colours blend along it), `width` pixels wide, with round ends.
void AppendLine(Mesh& mesh, Vec2 from, Vec2 to, float width, Color fromColor, Color toColor);
// A filled circle.
void AppendDisc(Mesh& mesh, Vec2 center, float radius, Color color);
// A circle outline between two radii.
void AppendRing(Mesh& mesh, Vec2 center, float innerRadius, float outerRadius, Color color);
// An outline `width` pixels wide along the rectangle from `min` to `max` with rounded corners (the
// outline's own corner radius, at most half the shorter side: a square with half its side is a circle).
void AppendRoundedRing(Mesh& mesh, Vec2 min, Vec2 max, float cornerRadius, float width, Color color);
// An axis-free quad with texture coordinates 0..1 (corners in order: top-left, top-right,
// bottom-right, bottom-left of the picture).
void AppendQuad(Mesh& mesh, const Vec2 (&corners)[4], Color color);

// The rectangle two triangles cover exactly, upright in the target: four vertices on its four corners,
// split along one diagonal (as AppendQuad makes an unrotated quad). Nothing for any other shape.
struct UprightRect {
  float left, top, right, bottom;
};
std::optional<UprightRect> UprightRectOf(std::span<const Vertex> vertices, std::span<const int> indices);

// Segments for a circle of this radius so that edges stay under about a pixel from the true curve.
int CircleSegments(float radiusPixels);

}  // namespace onestroke
