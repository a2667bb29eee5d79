// The "stars" dot theme: fourteen glossy stars of different shapes and colours.
#include "devtools/art/DotThemes.h"

namespace onestroke::art {
namespace {

struct StarKind {
  int points;
  float inner;     // notch radius as a share of the tip radius
  float rounding;  // in frame units
  float turn;      // extra rotation, radians
  bool core;       // a lighter small star inside
};

constexpr StarKind kStars[kPicturesPerTheme] = {
    {5, 0.5f, 0.1f, 0, false},  {5, 0.55f, 0.16f, 0, true},   {4, 0.45f, 0.08f, 0, false},
    {6, 0.58f, 0.1f, 0, false},  {5, 0.42f, 0.06f, 0.2f, false}, {8, 0.66f, 0.08f, 0, true},
    {5, 0.5f, 0.12f, 0, true},   {7, 0.55f, 0.1f, 0, false},    {5, 0.38f, 0.05f, 0, true},
    {6, 0.45f, 0.08f, 0, true},  {5, 0.6f, 0.2f, 0, false},     {12, 0.74f, 0.05f, 0, false},
    {10, 0.6f, 0.06f, 0, true}, {5, 0.5f, 0.1f, -0.25f, true},
};

}  // namespace

std::vector<Drawer> StarDots() {
  std::vector<Drawer> dots;
  for (int i = 0; i < kPicturesPerTheme; ++i) {
    const StarKind kind = kStars[i];
    const Color color = CandyColors()[static_cast<size_t>((i * 3 + 2) % kPicturesPerTheme)];
    dots.push_back([kind, color](Canvas& canvas, Frame f) {
      const Vec2 c = f.At(0, -0.03f);
      const float rotation = kPi / 2 + kind.turn;
      DrawGlossy(canvas, Star(c, f.Len(1.02f), f.Len(1.02f * kind.inner), kind.points, f.Len(kind.rounding), rotation),
                 color, f);
      if (kind.core)
        canvas.Fill(Star(c, f.Len(0.42f), f.Len(0.42f * kind.inner), kind.points, f.Len(0.05f), rotation),
                    Lighten(color, 0.45f).WithAlpha(0.85f));
      // A small twinkle on the upper left.
      canvas.Fill(Star(f.At(-0.32f, 0.34f), f.Len(0.14f), f.Len(0.04f), 4, f.Len(0.01f)), Color::White().WithAlpha(0.9f));
    });
  }
  return dots;
}

}  // namespace onestroke::art
