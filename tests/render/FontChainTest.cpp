// The font chain keeps a few fonts open: a size closed and opened again draws as before; a missing
// face is reported once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdl/SdlFonts.h"

namespace onestroke::sdl {
namespace {

// Compares rasterised text byte by byte to show that opening many sizes does not change the
// result, and counts warnings for a face that cannot be found. Pixels turns a raster into plain
// bytes and frees its surface, so a RasterText may be passed to it once; a raster without a
// surface gives an empty vector.
std::vector<uint8_t> Pixels(RasterText text) {
  std::vector<uint8_t> bytes;
  if (!text.surface) return bytes;
  SDL_LockSurface(text.surface);
  for (int y = 0; y < text.surface->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(text.surface->pixels) + static_cast<size_t>(y) * text.surface->pitch;
    // Copies four bytes per pixel and leaves out the padding up to the pitch, whose content is not
    // part of the picture.
    bytes.insert(bytes.end(), row, row + static_cast<size_t>(text.surface->w) * 4);
  }
  SDL_UnlockSurface(text.surface);
  SDL_FreeSurface(text.surface);
  return bytes;
}

TEST(FontChainTest, ASizeOpenedAgainAfterManyOthersDrawsTheSame) {
  FontChain fonts(FontChainFiles::Debian());
  ASSERT_TRUE(fonts.Usable());
  const std::vector<uint8_t> first = Pixels(fonts.Rasterise("Level 12", 30, true));
  ASSERT_FALSE(first.empty());
  // Size 30 comes by with false, so the loop never asks for the variant under test.
  for (int size = 10; size < 60; size += 2) Pixels(fonts.Rasterise("Level 12", size, size % 4 == 0));
  EXPECT_EQ(Pixels(fonts.Rasterise("Level 12", 30, true)), first);
}

TEST(FontChainTest, AMissingFaceIsReportedOnceAndTheOthersStillDraw) {
  FontChainFiles files = FontChainFiles::Debian();
  files.regular.insert(files.regular.begin() + 1, {"/nonexistent/NoSuchFont.ttf", 0});
  FontChain fonts(files);
  LogCapture log;
  for (int size = 10; size < 40; size += 3) EXPECT_FALSE(Pixels(fonts.Rasterise("日本", size, false)).empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Font not found: /nonexistent/NoSuchFont.ttf"));
}

}  // namespace
}  // namespace onestroke::sdl
