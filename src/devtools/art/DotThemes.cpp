// The outer dot ring, the plain default dot and the list of every dot theme.
#include "devtools/art/DotThemes.h"

namespace onestroke::art {

void DrawDotRing(Canvas& canvas, Frame f) {
  const float band = 1 - kRingInnerEdge;
  const Shape ring = Ring(f.centre, f.Len(1 - band / 2), f.Len(band));
  DrawDropShadow(canvas, ring, f, 0.2f);
  canvas.Fill(Disc(f.centre, f.Len(kRingInnerEdge + 0.01f)), Color::White().WithAlpha(0.35f));
  canvas.Fill(ring, LinearGradient(f.At(0, 1), f.At(0, -1), Color::White(), Color(0.8f, 0.8f, 0.8f)));
  // A thin bright bevel on the top of the band and a darker one at the bottom.
  canvas.Fill(Intersect(ring, Ring(f.centre, f.Len(1 - band * 0.3f), f.Len(band * 0.25f))),
              LinearGradient(f.At(0, 1), f.At(0, 0), Color::White().WithAlpha(0.9f), Color::White().WithAlpha(0)));
  canvas.Fill(Intersect(ring, Ring(f.centre, f.Len(kRingInnerEdge + band * 0.12f), f.Len(band * 0.22f))),
              Color(0.6f, 0.6f, 0.6f, 0.35f));
}

Drawer PlainDot() {
  return [](Canvas& canvas, Frame f) {
    DrawGlossy(canvas, Disc(f.centre, f.Len(0.9f)), Color(0.9f, 0.9f, 0.9f), f, {0.22f, 0.5f, 0.25f});
  };
}

std::vector<ThemeArt> AllThemes(ArtRandom& random) {
  std::vector<ThemeArt> themes;
  themes.push_back({0, "plain", true, std::vector<Drawer>(kPicturesPerTheme, PlainDot())});
  themes.push_back({1, "shapes", false, ShapeDots()});
  themes.push_back({2, "stars", false, StarDots()});
  themes.push_back({3, "fruit", false, FruitDots(random)});
  themes.push_back({4, "faces", false, FaceDots()});
  themes.push_back({5, "gems", false, GemDots()});
  return themes;
}

}  // namespace onestroke::art
