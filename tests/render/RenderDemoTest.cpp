// The render demo tool draws its sample board headless into a PNG.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/SdlPng.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

int RunDemo(const std::string& arguments) {
  const char* tool = std::getenv("ONESTROKE_TOOL");
  if (!tool) return -1;
  return std::system(("'" + std::string(tool) + "' render-demo " + arguments + " > /dev/null 2>&1").c_str());
}

TEST(RenderDemo, DrawsTheSampleBoardIntoAPng) {
  ASSERT_NE(std::getenv("ONESTROKE_TOOL"), nullptr);
  test::TempDir dir;
  const auto out = dir / "demo.png";
  ASSERT_EQ(RunDemo("'" + out.string() + "' --size 540x960"), 0);
  const auto image = sdl::LoadPng(out);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 540);
  EXPECT_EQ(image->height, 960);
  const Color corner = image->At(4, 950);
  EXPECT_NEAR(corner.r, Color::FromHex("#F4F5F9").r, 0.02f);  // the background
  const Color button = image->At(118, 960 - 115);                // the button's face, left of its label
  EXPECT_GT(button.r, 0.85f);
  EXPECT_LT(button.g, 0.45f);
  EXPECT_NE(RunDemo(""), 0);  // no output file: a usage error
}

}  // namespace
}  // namespace onestroke
