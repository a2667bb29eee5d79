// PNG files through libpng: pictures come back as written, translucent pixels included; damaged files
// and headers asking for huge pictures are refused without a crash.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/core/Files.h"
#include "platform/sdl/SdlPng.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<uint8_t>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBigEndian(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

TEST(PngTest, APictureComesBackAsWrittenTranslucentPixelsIncluded) {
  Image picture(3, 2);
  picture.Set(0, 0, Color(1, 0, 0, 1));
  picture.Set(1, 0, Color(0.2f, 0.4f, 0.6f, 0.5f));
  picture.Set(2, 1, Color(0, 1, 0, 0.1f));
  test::TempDir dir;
  ASSERT_EQ(sdl::SavePng(picture, dir / "a.png"), "");
  EXPECT_TRUE(sdl::IsPngFile(dir / "a.png"));
  const auto back = sdl::LoadPng(dir / "a.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->pixels, picture.pixels);
  EXPECT_NE(sdl::SavePng(Image(), dir / "empty.png"), "");
}

TEST(PngTest, DamagedFilesAndHugeHeadersAreRefused) {
  test::TempDir dir;
  ASSERT_EQ(sdl::SavePng(Image(4, 4, Color(1, 1, 1, 1)), dir / "good.png"), "");
  const std::string good = *ReadFile(dir / "good.png", kMaxMediaFileBytes);
  // The header chunk's width sits after the signature (8), the chunk's length (4) and type (4).
  std::string huge = good;
  PutBigEndian(huge, 16, 100000);
  PutBigEndian(huge, 20, 100000);
  PutBigEndian(huge, 29, Crc32(std::string_view(huge).substr(12, 17)));  // type and data, then the CRC
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"not a picture", "hello"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"100000 x 100000", huge},
  };
  for (const auto& c : cases) {
    const auto file = dir / "bad.png";
    ASSERT_EQ(WriteFileAtomic(file, c.bytes), "");
    EXPECT_FALSE(sdl::LoadPng(file)) << c.name;
  }
  EXPECT_FALSE(sdl::LoadPng(dir / "missing.png"));
}

}  // namespace
}  // namespace onestroke
