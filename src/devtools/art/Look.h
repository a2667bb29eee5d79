// The house style shared by every generated picture: the candy colours, raised glossy fills, soft shadows.
#pragma once

#include <array>

#include "devtools/art/Shapes.h"

namespace onestroke::art {

Color Lighten(Color c, float amount);  // toward white
Color Darken(Color c, float amount);   // toward black
Color Hex(const char* hex);

// Fourteen bright hues in rainbow order, for the coloured dot themes.
const std::array<Color, 14>& CandyColors();

// Where an element sits: the shading, shine and shadow scale with it.
// Drawers place their parts in frame units: (0, 0) at the centre, 1 at the radius.
struct Frame {
  Vec2 centre;
  float radius = 0.7f;
  Vec2 At(float x, float y) const { return centre + Vec2{x, y} * radius; }
  float Len(float units) const { return units * radius; }
};

struct GlossStyle {
  float shadowAlpha = 0.28f;  // drop shadow opacity; its offset and blur follow the frame's radius
  float highlight = 0.45f;    // opacity of the shine on the upper part
  float rim = 0.35f;          // opacity of the darker edge band
};

// A raised element: soft drop shadow, body shaded from a lighter top to a darker bottom, a darker rim
// just inside the edge and a soft shine across the upper part.
void DrawGlossy(Canvas& canvas, const Shape& shape, Color base, Frame frame, const GlossStyle& style = {});
// Only the soft drop shadow of `shape` (for elements drawn in several parts over one shadow).
void DrawDropShadow(Canvas& canvas, const Shape& shape, Frame frame, float alpha = 0.28f);

// Canvas half-height: the top edge is at +CanvasTop, the bottom at -CanvasTop.
float CanvasTop(const Canvas& canvas);

}  // namespace onestroke::art
