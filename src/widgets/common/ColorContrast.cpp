// Contrast of relative luminances (sRGB channels linearised), as screen legibility guides measure it.
#include "widgets/common/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace onestroke {

namespace {

float Luminance(Color c) {
  const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

}  // namespace

float ContrastRatio(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color ReadableOn(Color back) {
  const Color dark = Color::FromHex("#1F2230");
  return ContrastRatio(Color::White(), back) >= ContrastRatio(dark, back) ? Color::White() : dark;
}

}  // namespace onestroke
