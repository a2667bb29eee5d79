// Board camera framing: the aspect rule, the margin, the minimum size and the one per-level override.
#include <gtest/gtest.h>

#include "puzzle/camera/GameViewCamera.h"

namespace onestroke {
namespace {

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
  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(cam.targetCamera.orthographicSize, 10);
}

TEST(GameViewCamera, OverrideAppliesToOneLevelIdExactly) {
  for (const char* id : {"pack_8_0vc0", "pack_8_0vc01", "xpack_8_0vc0"}) {
    GameViewCamera cam;
    cam.Setup({0, 0}, {1, 1});
    cam.AdjustIfLevelGraphError(id);
    const bool applies = std::string(id) == "pack_8_0vc0";
    EXPECT_EQ(cam.targetCamera.position, applies ? Vec3(1.96f, 11.58f, -10) : Vec3(0, 0, -10)) << id;
    EXPECT_FLOAT_EQ(cam.targetCamera.orthographicSize, applies ? 4.75f : 4.21f) << id;
  }
}

TEST(BoardCamera, ScreenAndWorldRoundTrip) {
  BoardCamera camera;
  camera.position = {3, -1, -10};
  camera.orthographicSize = 5;
  camera.screenPixels = {1080, 1920};
  EXPECT_EQ(camera.ScreenToWorld({540, 960}), Vec2(3, -1));
  const Vec2 world = camera.ScreenToWorld({0, 0});
  EXPECT_NEAR(world.y, -6, 1e-5);  // the bottom edge: orthographic size below the centre
  const Vec2 back = camera.WorldToScreen({4.5f, 2});
  EXPECT_NEAR(camera.ScreenToWorld(back).x, 4.5f, 1e-4);
  EXPECT_NEAR(camera.ScreenToWorld(back).y, 2, 1e-4);
}

}  // namespace
}  // namespace onestroke
