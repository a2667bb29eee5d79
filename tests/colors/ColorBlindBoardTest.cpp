// The colour-blind board seen through the three common colour-vision deficiencies and in greyscale:
// every distinction the board makes keeps its contrast.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "colors/FakeSavedValue.h"
#include "platform/sdl/SdlPng.h"
#include "puzzle/colors/BoardInks.h"
#include "puzzle/colors/LevelColorStore.h"
#include "puzzle/colors/PaletteLoader.h"
#include "support/TestSupport.h"
#include "widgets/common/ColorContrast.h"

namespace onestroke {
namespace {

using test::FakeSavedValue;

// A way of seeing, as a matrix on linear RGB: the full-severity simulations of Machado, Oliveira and
// Fernandes (2009), and greyscale (relative luminance on every channel).
struct Vision {
  const char* name;
  float m[3][3];
};
constexpr Vision kVisions[] = {
    {"normal", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {"protanopia", {{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}},
    {"deuteranopia", {{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}},
    {"tritanopia", {{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}},
    {"greyscale", {{0.2126f, 0.7152f, 0.0722f}, {0.2126f, 0.7152f, 0.0722f}, {0.2126f, 0.7152f, 0.0722f}}},
};

float ToLinear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
float ToSrgb(float v) { return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f; }

Color Seen(Color c, const Vision& vision) {
  const float in[3] = {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
  float out[3];
  for (int row = 0; row < 3; ++row) {
    const float* m = vision.m[row];
    out[row] = ToSrgb(std::clamp(m[0] * in[0] + m[1] * in[1] + m[2] * in[2], 0.f, 1.f));
  }
  return {out[0], out[1], out[2], c.a};
}

float SeenContrast(Color a, Color b, const Vision& vision) { return ContrastRatio(Seen(a, vision), Seen(b, vision)); }

// A two-tone picture (a light face, a dark rim) stands out from what it sits on by its better tone.
float BetterContrast(Color light, Color dark, Color under, const Vision& vision) {
  return std::max(SeenContrast(light, under, vision), SeenContrast(dark, under, vision));
}

Color Scaled(Color tint, float shade) { return {tint.r * shade, tint.g * shade, tint.b * shade, 1}; }

// The darkest and lightest grey of a picture's nearly opaque pixels (its tint multiplies both).
struct Tones {
  float darkest = 1, lightest = 0;
};
Tones TonesOf(const char* file) {
  const auto image = sdl::LoadPng(test::ContentDir() / file);
  EXPECT_TRUE(image) << file;
  Tones tones;
  if (!image) return tones;
  for (size_t i = 0; i < image->pixels.size(); i += 4) {
    if (image->pixels[i + 3] < 230) continue;
    tones.darkest = std::min(tones.darkest, image->pixels[i] / 255.f);
    tones.lightest = std::max(tones.lightest, image->pixels[i] / 255.f);
  }
  return tones;
}

TEST(ColorVision, SimulationsKeepGreysAndLoseWhatHueAloneCarries) {
  for (const Vision& vision : kVisions)
    for (float grey : {0.f, 0.5f, 1.f}) {
      const Color seen = Seen({grey, grey, grey}, vision);
      EXPECT_NEAR(seen.r, grey, 1e-3f) << vision.name;
      EXPECT_NEAR(seen.g, grey, 1e-3f) << vision.name;
      EXPECT_NEAR(seen.b, grey, 1e-3f) << vision.name;
    }
  // Pure red on black: plain to a normal eye, dim to a protanope; greyscale keeps what a normal eye sees.
  const Color red{1, 0, 0}, black{0, 0, 0};
  EXPECT_GT(SeenContrast(red, black, kVisions[0]), 5.f);
  EXPECT_LT(SeenContrast(red, black, kVisions[1]), 3.5f);
  EXPECT_NEAR(SeenContrast(red, black, kVisions[4]), SeenContrast(red, black, kVisions[0]), 0.05f);
}

// Light (0) and dark (1): every dot with every undrawn colour the palette can pair it with, as the store
// derives the drawn way, against the board's background, with the shipped arrow and refused ring.
TEST(ColorBlindBoard, EveryDistinctionKeepsItsContrastInEveryVision) {
  const auto palettes = LoadPalettes(test::ContentDir() / "palettes" / "palettes.json");
  ASSERT_TRUE(palettes);
  const Tones arrow = TonesOf("art/arrow.png");
  const Tones refused = TonesOf("art/refused_ring.png");
  FakeSavedValue<bool> dark, colorBlind{true};
  FakeSavedValue<Color> dot, way;
  LevelColorStore store(dark, dot, way);
  store.isColorBlind = &colorBlind;

  const LevelPalette* modes[2] = {&palettes->colorBlindLight, &palettes->colorBlindDark};
  for (size_t mode = 0; mode < 2; ++mode) {
    const Color background = palettes->interfaceColors.ColorsBackground[mode];
    for (const Color dotColor : modes[mode]->dots)
      for (const Color undrawn : modes[mode]->waysInActive) {
        store.SetLevelColorsTheme(dotColor, undrawn);
        const Color drawn = store.colorWayActive();
        const Color arrowTint = OneWayArrowTint(dotColor, true);
        const BadgeInks badge = RepeatBadgeInks(drawn, true);
        for (const Vision& vision : kVisions) {
          SCOPED_TRACE(::testing::Message() << "mode " << mode << ", " << vision.name << ", dot " << dotColor.r << " "
                                            << dotColor.g << " " << dotColor.b << ", undrawn " << undrawn.r);
          EXPECT_GE(SeenContrast(dotColor, background, vision), 4.5f) << "dot on the background";
          EXPECT_GE(SeenContrast(drawn, undrawn, vision), 3.f) << "drawn and undrawn line";
          EXPECT_GE(SeenContrast(undrawn, background, vision), 3.f) << "undrawn line on the background";
          for (const Color line : {undrawn, drawn}) {
            EXPECT_GE(BetterContrast(Scaled(arrowTint, arrow.lightest), Scaled(arrowTint, arrow.darkest), line, vision), 3.f)
                << "arrow on a line";
            EXPECT_GE(std::max(SeenContrast(badge.background, line, vision), SeenContrast(badge.face, line, vision)), 3.f)
                << "badge on a line";
          }
          EXPECT_GE(SeenContrast(badge.number, badge.face, vision), 4.5f) << "badge number on its face";
          const Color ringLight = Scaled(Color::White(), refused.lightest), ringDark = Scaled(Color::White(), refused.darkest);
          for (const Color under : {dotColor, background})
            EXPECT_GE(BetterContrast(ringLight, ringDark, under, vision), 3.f) << "refused ring";
        }
      }
  }
}

TEST(ColorBlindBoard, BadgesAndArrowsKeepThePlainLookOutsideTheMode) {
  const Color pink{0.9f, 0.3f, 0.5f};
  const BadgeInks plain = RepeatBadgeInks(pink, false);
  EXPECT_EQ(plain.face, pink);
  for (const Color ink : {plain.background, plain.ring, plain.number}) EXPECT_EQ(ink, Color::White());
  EXPECT_EQ(OneWayArrowTint(pink, false), OneWayArrowColor(pink));
  // In the mode a light face takes a dark ink and a dark face a white one.
  EXPECT_LT(RepeatBadgeInks({1, 0.95f, 0.85f}, true).number.r, 0.3f);
  EXPECT_EQ(RepeatBadgeInks({0.1f, 0.15f, 0.3f}, true).number, Color::White());
}

}  // namespace
}  // namespace onestroke
