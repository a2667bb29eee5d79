// A floating-point drawing surface: anti-aliased shapes composited over each other, then an RGBA8 image.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace onestroke::art {

// Canvas coordinates: the square canvas spans [-1, 1] on both axes, y up; non-square canvases keep the
// same scale on both axes and span [-1, 1] across their width.
//
// A shape is a signed distance in canvas units (negative inside). A paint gives the colour at a point.
using Shape = std::function<float(Vec2)>;
using Paint = std::function<Color(Vec2)>;

Paint Solid(Color color);
// Colour `a` at point `from`, `b` at point `to`, clamped beyond.
Paint LinearGradient(Vec2 from, Vec2 to, Color a, Color b);
// Colour `inner` at `centre`, `outer` at `radius` and beyond.
Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer);

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  float PixelSize() const { return _pixelSize; }  // canvas units per pixel

  // Paints the inside of `shape` over what is there. Edges blend over one pixel, or over
  // `softness` canvas units on either side when it is larger (soft glows and shadows).
  void Fill(const Shape& shape, const Paint& paint, float softness = 0);
  void Fill(const Shape& shape, Color color, float softness = 0) { Fill(shape, Solid(color), softness); }
  // A blurred, offset copy of `shape` in `color`: the drop shadow under a raised element.
  void Shadow(const Shape& shape, Vec2 offset, float blur, Color color);
  // Draws `other` over this canvas with its top-left pixel at (x, y); parts outside are dropped.
  void Draw(const Canvas& other, int x = 0, int y = 0);
  // Multiplies every pixel by `color` (how the game tints white pictures).
  void Tint(Color color);

  // Straight-alpha RGBA8 pixels.
  Image ToImage() const;
  // The canvas point at the centre of pixel (x, y).
  Vec2 PointAt(int x, int y) const;

 private:
  struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
  };
  float Coverage(float distance, float softness) const;

  int _width;
  int _height;
  float _pixelSize;
  std::vector<Premultiplied> _pixels;
};

}  // namespace onestroke::art
