// The scanline rasteriser: coverage rules, blending, clipping and texture sampling.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/render/Shapes.h"
#include "platform/render/SoftwareRaster.h"

namespace onestroke {
namespace {

struct RasterFixture : ::testing::Test {
  std::vector<uint32_t> pixels = std::vector<uint32_t>(32 * 16, 0);
  SoftwareRaster raster{pixels.data(), 32, 16, 32};
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * 32 + x]; }
};

TEST_F(RasterFixture, SharedEdgesAreNeitherGapsNorDrawnTwice) {
  // A translucent fan of slivers meeting at odd angles: every covered pixel is blended exactly once.
  Mesh mesh;
  const Color half(1, 1, 1, 0.5f);
  const int c = mesh.Add({16.3f, 8.1f}, half);
  int prev = mesh.Add({0, 0}, half);
  const Vec2 rim[] = {{9.7f, 0}, {31.9f, 0}, {32, 7.3f}, {32, 16}, {13.1f, 16}, {0, 16}, {0, 3.3f}, {0, 0}};
  for (Vec2 p : rim) {
    const int next = mesh.Add(p, half);
    mesh.Triangle(c, prev, next);
    prev = next;
  }
  raster.DrawTriangles(nullptr, mesh.vertices, mesh.indices);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(At(x, y), 0x80808080u) << x << "," << y;
}

TEST_F(RasterFixture, OverBlendingKeepsPremultipliedColour) {
  raster.Clear(Color(0, 0, 1, 1));
  Mesh mesh;
  const Vec2 quad[4] = {{0, 0}, {32, 0}, {32, 16}, {0, 16}};
  AppendQuad(mesh, quad, Color(1, 0, 0, 0.5f));
  raster.DrawTriangles(nullptr, mesh.vertices, mesh.indices);
  const uint32_t p = At(5, 5);
  EXPECT_EQ(p >> 24, 255u);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 128, 1);
  EXPECT_NEAR(static_cast<int>(p & 0xFF), 127, 1);
}

TEST_F(RasterFixture, BlitsBlendEveryAlphaOverEveryBackgroundToTheBit) {
  // Straight-alpha texels with every alpha from 0 to 255 over a premultiplied background of mixed
  // alphas; 23 columns (not a multiple of four) placed so the clip cuts the right side off.
  uint32_t seed = 12345;
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  std::vector<uint32_t> straight(23 * 12);
  for (size_t i = 0; i < straight.size(); ++i) straight[i] = (static_cast<uint32_t>(i % 256) << 24) | (next() & 0xFFFFFF);
  straight[0] = 0xFF123456u, straight[1] = 0;  // opaque and clear texels
  for (uint32_t& p : pixels) {
    const uint32_t a = next() & 0xFF;
    const auto channel = [&] { return a == 0 ? 0u : next() % (a + 1); };
    p = (a << 24) | (channel() << 16) | (channel() << 8) | channel();
  }
  const std::vector<uint32_t> before = pixels;
  const RasterTexture texture = RasterTexture::FromArgb(straight.data(), 23, 12, 23);
  const std::vector<uint32_t>& texels = texture.LevelFor(1).texels;
  raster.Blit(texture, 13, 3, Color::White());
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) {
      const uint32_t dst = before[static_cast<size_t>(y) * 32 + x];
      uint32_t expected = dst;
      if (x >= 13 && y >= 3 && y < 15) {
        const uint32_t src = texels[static_cast<size_t>(y - 3) * 23 + (x - 13)];
        expected = 0;
        for (int shift = 0; shift < 32; shift += 8)
          expected |= (((src >> shift) & 0xFF) + ((((dst >> shift) & 0xFF) * (256 - (src >> 24))) >> 8)) << shift;
      }
      ASSERT_EQ(At(x, y), expected) << x << "," << y;
    }
}

TEST_F(RasterFixture, ClipKeepsDrawingInsideTheRectangle) {
  raster.SetClip(PixelRect{4, 2, 8, 4});
  Mesh mesh;
  const Vec2 quad[4] = {{0, 0}, {32, 0}, {32, 16}, {0, 16}};
  AppendQuad(mesh, quad, Color::White());
  raster.DrawTriangles(nullptr, mesh.vertices, mesh.indices);
  EXPECT_EQ(At(4, 2), 0xFFFFFFFFu);
  EXPECT_EQ(At(11, 5), 0xFFFFFFFFu);
  EXPECT_EQ(At(12, 5), 0u);
  EXPECT_EQ(At(4, 6), 0u);
  EXPECT_EQ(At(3, 3), 0u);
}

TEST_F(RasterFixture, TexturesAreSampledTintedAndScaled) {
  // Left half red, right half transparent; drawn upright at double size and, turned, as triangles.
  Image image(4, 2, Color::Clear());
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) image.Set(x, y, Color(1, 0, 0, 1));
  const RasterTexture texture = RasterTexture::FromImage(image);
  Mesh upright;
  const Vec2 quad[4] = {{0, 0}, {8, 0}, {8, 4}, {0, 4}};
  AppendQuad(upright, quad, Color(1, 1, 1, 0.5f));
  raster.DrawTriangles(&texture, upright.vertices, upright.indices);
  EXPECT_EQ(At(1, 1), 0x80800000u);  // half-transparent red, premultiplied
  EXPECT_EQ(At(7, 1), 0u);

  Mesh turned;  // the same picture with its corners listed from the top-right: not an upright quad
  const Vec2 rotated[4] = {{24, 0}, {24, 8}, {20, 8}, {20, 0}};
  AppendQuad(turned, rotated, Color::White());
  raster.DrawTriangles(&texture, turned.vertices, turned.indices);
  EXPECT_EQ(At(22, 1) >> 24, 255u);  // the red half runs down from the top
  EXPECT_EQ(At(22, 7), 0u);
}

TEST(SampledRow, FourAtATimeGivesThePortablePixels) {
  // A picture with every kind of texel (clear, translucent, opaque; premultiplied), rows stepped across
  // it at many angles and scales, tinted or not, over a busy background, some running off its edges.
  std::mt19937 random(25);
  RasterTexture::Level level = RasterTexture::Level::Blank(13, 9);
  for (uint32_t& texel : level.texels) {
    const uint32_t a = random() % 4 == 0 ? 0 : (random() % 3 == 0 ? 255 : random() % 256);
    texel = a << 24 | (random() % (a + 1)) << 16 | (random() % (a + 1)) << 8 | random() % (a + 1);
  }
  struct Case {
    float degrees, texelsPerPixel;
    uint32_t fa, fr, fg, fb;
  };
  const Case cases[] = {{0, 1, 256, 256, 256, 256},     {17, 0.3f, 256, 256, 256, 256}, {45, 0.71f, 256, 200, 90, 13},
                        {90, 1.9f, 128, 128, 64, 0},     {133, 0.05f, 256, 256, 256, 256}, {200, 3.7f, 1, 1, 1, 1},
                        {271, 0.5f, 255, 255, 255, 255}, {359, 1.2f, 77, 60, 20, 77}};
  for (const Case& c : cases)
    for (int count : {1, 3, 4, 7, 16, 41}) {
      const float r = c.degrees * 3.14159265f / 180;
      const auto fixed = [](float texels) { return static_cast<int32_t>(texels * 65536); };
      const SampledSpan span{fixed(-2.3f), fixed(4.6f), fixed(std::cos(r) * c.texelsPerPixel),
                             fixed(std::sin(r) * c.texelsPerPixel), c.fa, c.fr, c.fg, c.fb};
      std::vector<uint32_t> background(static_cast<size_t>(count));
      for (uint32_t& p : background) p = random() % 2 ? 0xFF000000u | (random() & 0xFFFFFFu) : 0;
      std::vector<uint32_t> fast = background, portable = background;
      OverSampledRow(fast.data(), count, level, span);
      OverSampledRowPortable(portable.data(), count, level, span);
      ASSERT_EQ(fast, portable) << c.degrees << " degrees, " << c.texelsPerPixel << " texels a pixel, " << count;
      if (count == 41) {
        EXPECT_NE(portable, background) << c.degrees;  // the row drew something
      }
    }
}

TEST(SampledRow, NarrowingKeepsEveryPixelThatCanReachThePicture) {
  // Rows stepping every way across a range of texels, slow and fast, from inside and outside it: no
  // pixel whose coordinate falls in the range is left out, and rows that miss it are left empty.
  std::mt19937 random(3);
  constexpr int kCount = 300;
  int narrowed = 0;
  for (int i = 0; i < 4000; ++i) {
    const int32_t t = static_cast<int32_t>(random() % (200 << 16)) - (100 << 16);
    const int32_t dt = i % 10 == 0 ? 0 : static_cast<int32_t>(random() % (8 << 16)) - (4 << 16);
    const int64_t lo = (static_cast<int64_t>(random() % 120) - 60) << 16, hi = lo + (static_cast<int64_t>(random() % 40) << 16);
    int first = 0, end = kCount;
    KeepWithin(t, dt, lo, hi, first, end);
    for (int k = 0; k < kCount; ++k) {
      const int64_t at = static_cast<int64_t>(t) + static_cast<int64_t>(k) * dt;
      if (at >= lo && at < hi) {
        ASSERT_TRUE(k >= first && k < end) << t << " + k * " << dt << " in [" << lo << ", " << hi << "), k " << k;
      }
    }
    narrowed += end - first < kCount;
  }
  EXPECT_GT(narrowed, 2000);  // most rows lose pixels
}

TEST(RasterTextureLevels, SmallerDrawsUseHalvedCopies) {
  const RasterTexture texture = RasterTexture::FromImage(Image(64, 32, Color::White()));
  EXPECT_EQ(texture.LevelFor(1).width, 64);
  EXPECT_EQ(texture.LevelFor(4).width, 16);
  EXPECT_EQ(texture.LevelFor(1000).width, 1);
  const auto& sized = texture.Sized(20, 10);
  EXPECT_EQ(sized.width, 20);
  EXPECT_EQ(sized.texels[55], 0xFFFFFFFFu);
  EXPECT_EQ(&texture.Sized(20, 10), &sized);  // kept
}

TEST(RasterTextureLevels, TextKeepsOnlyItsOwnSize) {
  const std::vector<uint32_t> white(64 * 32, 0xFFFFFFFFu);
  const RasterTexture texture = RasterTexture::FromArgb(white.data(), 64, 32, 64);
  EXPECT_EQ(texture.LevelFor(1000).width, 64);  // no halved copies to fall back on
  EXPECT_EQ(texture.LevelFor(1000).height, 32);
}

TEST(RasterTextureLevels, ASizedCopyHoldsTheBilinearSampleAtEachTexelCentre) {
  std::mt19937 random(7);
  Image image(11, 7);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      image.Set(x, y, Color(static_cast<float>(random() % 256) / 255, static_cast<float>(random() % 256) / 255,
                            static_cast<float>(random() % 256) / 255, static_cast<float>(random() % 3) / 2));
  const RasterTexture texture = RasterTexture::FromImage(image);
  for (const auto& [width, height] : {std::pair{23, 15}, {5, 3}, {11, 7}, {17, 2}}) {
    const RasterTexture::Level& sized = texture.Sized(width, height);
    const RasterTexture::Level& from = texture.LevelFor(std::max(11.f / static_cast<float>(width), 7.f / static_cast<float>(height)));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const auto at = [](int i, int from, int to) {
          return static_cast<int32_t>(((static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f) * 65536);
        };
        uint32_t sample = 0;  // one sample drawn over a clear pixel is the sample itself
        OverSampledRowPortable(&sample, 1, from, {at(x, from.width, width), at(y, from.height, height), 0, 0, 256, 256, 256, 256});
        ASSERT_EQ(sized.texels[static_cast<size_t>(y) * width + x], sample) << width << "x" << height << " at " << x << "," << y;
      }
  }
}

TEST(RasterTextureLevels, EverySizeOfAFrameIsKeptWithinTheBudget) {
  // A round button's picture drawn at six sizes every frame: the second frame remakes none of them.
  const RasterTexture round = RasterTexture::FromImage(Image(160, 160, Color::White()));
  const int sizes[] = {34, 70, 120, 130, 140, 150};
  size_t bytes = 0;
  for (int frame = 0; frame < 2; ++frame)
    for (int size : sizes) {
      EXPECT_EQ(round.Sized(size, size).width, size);
      if (frame == 0) bytes += static_cast<size_t>(size) * size * 4;
    }
  EXPECT_EQ(round.SizedBytes(), bytes);
  // A size over the whole budget is still made, and pushes the others out.
  const auto& huge = round.Sized(600, 600);
  EXPECT_EQ(huge.texels[600 * 300 + 300], 0xFFFFFFFFu);
  EXPECT_EQ(round.SizedBytes(), 600u * 600 * 4);
}

}  // namespace
}  // namespace onestroke
