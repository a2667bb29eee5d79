// The "shapes" dot theme: fourteen glossy candy-coloured shapes.
#include <cmath>

#include "devtools/art/DotThemes.h"

namespace onestroke::art {
namespace {

// Each case builds its outline from the frame's centre and radius, so a shape scales with the
// frame it is given. Index 13 falls to the default, as does any index outside 0 to 12.
Shape ShapeOutline(int index, Frame f) {
  const Vec2 c = f.centre;
  const float r = f.radius;
  switch (index) {
    case 0: return Disc(c, 0.88f * r);
    case 1: return RoundedBox(c, {0.78f * r, 0.78f * r}, 0.26f * r);
    case 2: return RoundedPolygon(f.At(0, -0.12f), 1.02f * r, 3, 0.2f * r);
    case 3: return RoundedPolygon(c, 0.98f * r, 4, 0.18f * r);
    case 4: return RoundedPolygon(f.At(0, -0.03f), 0.92f * r, 5, 0.16f * r);
    case 5: return RoundedPolygon(c, 0.9f * r, 6, 0.14f * r, 0);
    case 6: return Star(f.At(0, -0.04f), 1.0f * r, 0.5f * r, 5, 0.1f * r);
    case 7: return Heart(f.At(0, 0.02f), 1.75f * r);
    case 8: return Union({RoundedBox(c, {0.85f * r, 0.32f * r}, 0.2f * r), RoundedBox(c, {0.32f * r, 0.85f * r}, 0.2f * r)});
    case 9: return SmoothUnion(Disc(f.At(0, -0.25f), 0.62f * r),
                               RoundedPolygon(f.At(0, 0.25f), 0.7f * r, 3, 0.08f * r), 0.12f * r);
    // Five petals at 72-degree steps, the first pointing straight up. Each centre lies 0.5r out
    // with a radius of 0.38r, so the flower reaches 0.88r, the same as the plain disc of case 0.
    case 10: {
      std::vector<Shape> petals = {Disc(c, 0.45f * r)};
      for (int i = 0; i < 5; ++i) {
        const float a = kPi / 2 + 2 * kPi * static_cast<float>(i) / 5;
        petals.push_back(Disc(c + Vec2{std::cos(a), std::sin(a)} * (0.5f * r), 0.38f * r));
      }
      return Union(std::move(petals));
    }
    // The cutting disc sits up and to the right, and reaches past the edge of the first one, which
    // leaves a crescent.
    case 11: return Subtract(Disc(c, 0.88f * r), Disc(f.At(0.38f, 0.3f), 0.7f * r));
    case 12: return Union({Disc(f.At(0, 0.42f), 0.42f * r), Disc(f.At(0, -0.42f), 0.42f * r),
                           Disc(f.At(0.42f, 0), 0.42f * r), Disc(f.At(-0.42f, 0), 0.42f * r)});
    default: return Turn(RoundedBox(c, {0.9f * r, 0.42f * r}, 0.42f * r), c, kPi / 4);
  }
}

}  // namespace

std::vector<Drawer> ShapeDots() {
  std::vector<Drawer> dots;
  for (int i = 0; i < kPicturesPerTheme; ++i) {
    // 5 and 14 share no factor, so the fourteen dots take fourteen different palette positions: 0,
    // 5, 10, 1, 6 and so on.
    const Color color = CandyColors()[static_cast<size_t>((i * 5) % kPicturesPerTheme)];
    // Index and colour are captured by value because the drawer runs after this loop has ended.
    dots.push_back([i, color](Canvas& canvas, Frame f) { DrawGlossy(canvas, ShapeOutline(i, f), color, f); });
  }
  return dots;
}

}  // namespace onestroke::art
