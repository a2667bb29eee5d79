// Rounded pictures: the coverage of a rounded rectangle, pixel for pixel as the distance formula gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "widgets/common/InterfaceParts.h"

namespace onestroke {
namespace {

// Every pixel from its distance to the inner rectangle, the slow and obvious way.
Image Expected(int width, int height, float corner) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float cx = std::clamp(px, corner, width - corner), cy = std::clamp(py, corner, height - corner);
      image.Set(x, y, Color::White().WithAlpha(std::clamp(corner - std::hypot(px - cx, py - cy) + 0.5f, 0.f, 1.f)));
    }
  return image;
}

TEST(RoundedPictureTest, EveryPixelMatchesTheDistanceFormula) {
  struct Case {
    int width, height;
    float corner;
  };
  // A disc, pills, a card, odd sizes and a corner of zero.
  const Case cases[] = {{160, 160, 80}, {1010, 170, 70}, {920, 560, 40}, {33, 17, 8}, {12, 9, 0}, {7, 31, 3}};
  for (const Case& c : cases) {
    const Sprite& sprite = RoundedPicture(c.width, c.height, c.corner);
    ASSERT_TRUE(sprite.image) << c.width << "x" << c.height;
    EXPECT_EQ(sprite.image->width, c.width);
    EXPECT_EQ(sprite.image->height, c.height);
    EXPECT_TRUE(sprite.image->pixels == Expected(c.width, c.height, c.corner).pixels)
        << c.width << "x" << c.height << " corner " << c.corner;
  }
}

TEST(RoundedPictureTest, APictureIsMadeOncePerSize) {
  EXPECT_EQ(RoundedPicture(40, 20, 10).image, RoundedPicture(40, 20, 10).image);
  EXPECT_NE(RoundedPicture(40, 20, 10).image, RoundedPicture(40, 20, 5).image);
}

}  // namespace
}  // namespace onestroke
