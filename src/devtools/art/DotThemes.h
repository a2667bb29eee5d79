// The dot pictures: the outer ring, the plain dot and the coloured themes, each drawn into a frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devtools/art/ArtRandom.h"
#include "devtools/art/Look.h"

namespace onestroke::art {

// Draws one picture centred in `frame`, its outline about the frame's radius.
using Drawer = std::function<void(Canvas&, Frame)>;

inline constexpr int kPicturesPerTheme = 14;

struct ThemeArt {
  int id = 0;
  std::string name;
  bool tinted = false;  // drawn in white and grey, coloured by the level's dot colour at run time
  std::vector<Drawer> dots;
};

// The outer ring (white and grey, tinted at run time) with a faint fill inside the band.
void DrawDotRing(Canvas& canvas, Frame frame);
// The ring's inner edge in ring-frame units: theme pictures fit inside it.
inline constexpr float kRingInnerEdge = 0.82f;

// Every theme, the plain default (id 0) first; fruit shapes take their wobble from `random`.
std::vector<ThemeArt> AllThemes(ArtRandom& random);

// The themes, one per file.
Drawer PlainDot();
std::vector<Drawer> ShapeDots();
std::vector<Drawer> StarDots();
std::vector<Drawer> FruitDots(ArtRandom& random);
std::vector<Drawer> FaceDots();
std::vector<Drawer> GemDots();

}  // namespace onestroke::art
