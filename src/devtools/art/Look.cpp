// The house style shared by every generated picture: the candy colours, raised glossy fills, soft shadows.
#include "devtools/art/Look.h"

namespace onestroke::art {

// Paints raised elements on a Canvas from a Shape, a base colour and a Frame. DrawGlossy lays down
// the shadow, the body gradient, the rim and the shine in that order, so each layer sits on the
// ones before it. The offsets and blurs are multiples of the frame's radius, so an element keeps
// its proportions when it is resized.
Color Lighten(Color c, float amount) { return Color::Lerp(c, Color::White().WithAlpha(c.a), amount); }
Color Darken(Color c, float amount) { return Color::Lerp(c, Color::Black().WithAlpha(c.a), amount); }
Color Hex(const char* hex) { return Color::FromHex(hex); }

const std::array<Color, 14>& CandyColors() {
  static const std::array<Color, 14> colors = {
      Hex("#FF5E6C"), Hex("#FF8A3D"), Hex("#FFB627"), Hex("#FFD93D"), Hex("#A8D83A"), Hex("#3DD68C"),
      Hex("#1FC8B8"), Hex("#3CC4F0"), Hex("#4D8DFF"), Hex("#6C6CF5"), Hex("#9B5DE5"), Hex("#D65DD6"),
      Hex("#FF6FB5"), Hex("#F25C54"),
  };
  return colors;
}

// PixelSize turns the height into drawing units: 200 pixels at 0.01 units each are 2 units, so the
// top is at 1.
float CanvasTop(const Canvas& canvas) { return static_cast<float>(canvas.Height()) * canvas.PixelSize() / 2; }

void DrawDropShadow(Canvas& canvas, const Shape& shape, Frame frame, float alpha) {
  if (alpha > 0)
    canvas.Shadow(shape, {0, -0.065f * frame.radius}, 0.09f * frame.radius, Color::Black().WithAlpha(alpha));
}

void DrawGlossy(Canvas& canvas, const Shape& shape, Color base, Frame frame, const GlossStyle& style) {
  const Vec2 c = frame.centre;
  const float r = frame.radius;
  DrawDropShadow(canvas, shape, frame, style.shadowAlpha);
  canvas.Fill(shape, LinearGradient(c + Vec2{0, r}, c - Vec2{0, r}, Lighten(base, 0.3f), Darken(base, 0.14f)));
  if (style.rim > 0) {
    // The outline band straddles the edge; the intersection keeps its inner half, so the rim is
    // 0.05 r wide and leaves the silhouette unchanged.
    const Shape rim = Intersect(shape, Outline(shape, 0.1f * r));
    canvas.Fill(rim, Darken(base, 0.28f).WithAlpha(style.rim), 0.03f * r);
  }
  if (style.highlight > 0) {
    // The shine: the shape shrunk and cut by a wide ellipse over its upper half.
    const Shape shine = Intersect(Grow(shape, -0.1f * r), Ellipse(c + Vec2{-0.12f, 0.95f} * r, Vec2{1.15f, 0.85f} * r));
    canvas.Fill(shine, LinearGradient(c + Vec2{0, r}, c + Vec2{0, 0.1f * r}, Color::White().WithAlpha(style.highlight),
                                      Color::White().WithAlpha(0)), 0.04f * r);
  }
}

}  // namespace onestroke::art
