// Board camera framing: the aspect rule, the margin, the minimum size and the one per-level override.
#include <gtest/gtest.h>

#include "puzzle/camera/GameViewCamera.h"

namespace onestroke {
namespace {

// Checks the camera arithmetic: framing a board by its size and the screen shape, then adjusting a
// framing so that a figure stays inside the free part of the screen. Setup stores a framing that
// RefreshView can apply again, and both notify onChanged. KeepFigureInside and FitFigureInside
// instead take a camera and return an adjusted one. Figures are in board units, free areas in
// fractions of the screen, with y pointing up in both.
TEST(GameViewCamera, FramesTheBoardFromItsSizeAndTheScreen) {
  const struct {
    Vec2 board;
    float aspect;
    float padding;
    float size;
  } cases[] = {
      {{4, 4}, 0.5f, 0, 4.21f},    // k = 1, s = 4: the minimum applies
      {{8, 2}, 0.5f, 0.1f, 9.6f},  // wide: k = 1, s = 8 x 1.2
      {{2, 8}, 0.5f, 0, 4.21f},    // tall: k = 0.5, s = 1
      {{10, 10}, 0.5f, 0, 10},     // k = 1
      {{12, 4}, 1.0f, 0.1f, 14.4f},
  };
  for (const auto& c : cases) {
    GameViewCamera cam;
    // The height stays at 1000 pixels, so an aspect of 0.5 means a 500 x 1000 screen.
    cam.targetCamera.screenPixels = {1000 * c.aspect, 1000};
    cam.paddingHorizontal = c.padding;
    int changes = 0;
    cam.onChanged.Subscribe([&] { ++changes; });
    cam.Setup({1, 2}, c.board);
    EXPECT_NEAR(cam.targetCamera.orthographicSize, c.size, 1e-5) << c.board.x << "x" << c.board.y;
    EXPECT_EQ(cam.targetCamera.position, Vec3(1, 2, -10));
    EXPECT_EQ(changes, 1);
  }
}

TEST(GameViewCamera, RefreshViewReappliesTheLastFraming) {
  GameViewCamera cam;
  cam.targetCamera.screenPixels = {500, 1000};
  cam.paddingHorizontal = 0;
  int changes = 0;
  cam.onChanged.Subscribe([&] { ++changes; });
  cam.RefreshView();
  EXPECT_EQ(changes, 0);  // nothing framed yet
  cam.Setup({0, 0}, {10, 10});
  cam.targetCamera.screenPixels = {1000, 1000};  // the free area grew wider
  cam.RefreshView();
  // One notice from Setup and one from the refresh. The size is 10 for this board on both screens,
  // so the count is what shows that the framing was applied again.
  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(cam.targetCamera.orthographicSize, 10);
}

TEST(GameViewCamera, OverrideAppliesToOneLevelIdExactly) {
  for (const char* id : {"pack_8_0vc0", "pack_8_0vc01", "xpack_8_0vc0"}) {
    GameViewCamera cam;
    // A 1 x 1 board gives the minimum size 4.21 at the origin, a known starting point for the
    // override, which has to come after Setup to replace it.
    cam.Setup({0, 0}, {1, 1});
    cam.AdjustIfLevelGraphError(id);
    const bool applies = std::string(id) == "pack_8_0vc0";
    EXPECT_EQ(cam.targetCamera.position, applies ? Vec3(1.96f, 11.58f, -10) : Vec3(0, 0, -10)) << id;
    EXPECT_FLOAT_EQ(cam.targetCamera.orthographicSize, applies ? 4.75f : 4.21f) << id;
  }
}

TEST(KeepFigureInside, MovesAndWidensTheFramingOnlyAsFarAsTheFreeAreaNeeds) {
  BoardCamera framed;  // 100 pixels per unit on a 1000 x 1000 screen, centred on the origin
  framed.screenPixels = {1000, 1000};
  framed.orthographicSize = 5;
  // In board units this strip runs from -3 to 3. A figure reaching up to 4 therefore moves the
  // camera up by 1, and one 8 units tall needs 600 / 8 = 75 pixels per unit, a size of 1000 / 150.
  const Rect betweenBars{0, 0.2f, 1, 0.6f};  // pixels 200..800 upwards are free
  const struct {
    const char* what;
    Rect figure;
    Rect area;
    Vec2 center;
    float size;
  } cases[] = {
      {"fits already", {-2, -2, 4, 4}, betweenBars, {0, 0}, 5},
      {"under the top bar: slides down", {-1, 0, 2, 4}, betweenBars, {0, 1}, 5},
      {"over the bottom bar: slides up", {-1, -4, 2, 4}, betweenBars, {0, -1}, 5},
      {"too tall: widened, still centred", {-2, -4, 4, 8}, betweenBars, {0, 0}, 1000.f / 150},
      {"too wide for a narrow area", {-5, -1, 10, 2}, {0.1f, 0, 0.8f, 1}, {0, 0}, 5 * 1.25f},
      {"no area: kept", {-1, 0, 2, 4}, {0, 0, 0, 0}, {0, 0}, 5},
  };
  for (const auto& c : cases) {
    const BoardCamera fitted = KeepFigureInside(framed, c.figure, c.area);
    EXPECT_NEAR(fitted.position.x, c.center.x, 1e-4) << c.what;
    EXPECT_NEAR(fitted.position.y, c.center.y, 1e-4) << c.what;
    EXPECT_EQ(fitted.position.z, framed.position.z) << c.what;
    EXPECT_NEAR(fitted.orthographicSize, c.size, 1e-4) << c.what;
    // With no free area the framing is kept as it was, so there are no bounds to test the figure
    // against.
    if (c.area.width <= 0) continue;
    // Projecting the corners back to pixels tests containment independently of the expected centre
    // and size, with a hundredth of a pixel for rounding.
    const Vec2 low = fitted.WorldToScreen({c.figure.x, c.figure.y});
    const Vec2 high = fitted.WorldToScreen({c.figure.x + c.figure.width, c.figure.y + c.figure.height});
    EXPECT_GE(low.y, c.area.y * 1000 - 0.01f) << c.what;
    EXPECT_LE(high.y, (c.area.y + c.area.height) * 1000 + 0.01f) << c.what;
    EXPECT_GE(low.x, c.area.x * 1000 - 0.01f) << c.what;
    EXPECT_LE(high.x, (c.area.x + c.area.width) * 1000 + 0.01f) << c.what;
  }
}

TEST(FitFigureInside, CentresTheFigureInTheAreaAsLargeAsItFits) {
  BoardCamera framed;  // a 2000 x 1000 screen
  framed.screenPixels = {2000, 1000};
  framed.orthographicSize = 20;
  // The scale is the smallest of three limits over these 1000 x 1000 pixels. For the 8 x 2 figure,
  // width allows 1000 / 8 = 125 and height 500, so 125 wins; the tiny one is held to 1000 / 5 =
  // 200 by the least height.
  const Rect middle{0.25f, 0, 0.5f, 1};  // pixels 500..1500 across are free, the whole height
  const struct {
    const char* what;
    Rect figure;
    float leastHeight;
    float pixelsPerUnit;
  } cases[] = {
      {"taller than wide: the height decides", {0, 0, 2, 4}, 1, 250},
      {"wider than tall: the width decides", {-10, 3, 8, 2}, 1, 125},
      {"tiny: no closer than the least height shown", {1, 1, 0.5f, 0.5f}, 5, 200},
  };
  for (const auto& c : cases) {
    const BoardCamera fitted = FitFigureInside(framed, c.figure, middle, c.leastHeight);
    EXPECT_NEAR(fitted.PixelsPerUnit(), c.pixelsPerUnit, 1e-3) << c.what;
    const Vec2 centre = fitted.WorldToScreen(c.figure.Center());
    EXPECT_NEAR(centre.x, 1000, 1e-2) << c.what;
    EXPECT_NEAR(centre.y, 500, 1e-2) << c.what;
  }
  EXPECT_EQ(FitFigureInside(framed, {0, 0, 2, 4}, {0, 0, 0, 0}, 1).orthographicSize, 20);  // no area: kept
}

TEST(BoardCamera, ScreenAndWorldRoundTrip) {
  BoardCamera camera;
  camera.position = {3, -1, -10};
  camera.orthographicSize = 5;
  camera.screenPixels = {1080, 1920};
  EXPECT_EQ(camera.ScreenToWorld({540, 960}), Vec2(3, -1));
  const Vec2 world = camera.ScreenToWorld({0, 0});
  EXPECT_NEAR(world.y, -6, 1e-5);  // the bottom edge: orthographic size below the centre
  // At 1920 / 10 = 192 pixels per unit, this point is 1.5 right of and 3 above the centre, so it
  // lands near pixel (828, 1536).
  const Vec2 back = camera.WorldToScreen({4.5f, 2});
  EXPECT_NEAR(camera.ScreenToWorld(back).x, 4.5f, 1e-4);
  EXPECT_NEAR(camera.ScreenToWorld(back).y, 2, 1e-4);
}

}  // namespace
}  // namespace onestroke
