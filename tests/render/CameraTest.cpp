// Camera conversions between screen (bottom-left, y up), world and an entity's own coordinates.
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/scene/Camera.h"

namespace onestroke {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

struct CameraFixture : ::testing::Test {
  Entity root{"root"};
  Entity* cameraEntity = root.CreateChild("camera");
  Camera* camera = cameraEntity->AddComponent<Camera>();
  void SetUp() override {
    cameraEntity->transform.localPosition = {2, 3, -10};
    camera->orthographicSize = 4;  // 8 world units tall
    camera->SetTargetSize(400, 800);  // 100 pixels per unit
  }
};

TEST_F(CameraFixture, ScreenPointsMapToTheVisibleWorld) {
  struct Case {
    Vec2 screen;
    Vec2 world;
  };
  const Case cases[] = {
      {{200, 400}, {2, 3}},   // middle of the screen: the camera's position
      {{0, 0}, {0, -1}},      // bottom-left corner
      {{400, 800}, {4, 7}},   // top-right corner
      {{300, 500}, {3, 4}},   // y grows upwards on screen and in the world
  };
  for (const Case& c : cases) {
    const Vec3 world = camera->ScreenToWorldPoint({c.screen, 10});
    ExpectNear(world.xy(), c.world);
    EXPECT_FLOAT_EQ(world.z, 0);  // 10 in front of a camera at z = -10
    const Vec3 back = camera->WorldToScreenPoint(world);
    ExpectNear(back.xy(), c.screen);
    EXPECT_FLOAT_EQ(back.z, 10);
  }
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
}

TEST_F(CameraFixture, DrawingPixelsAreTopDown) {
  const Affine2D toPixels = camera->WorldToPixels();
  ExpectNear(toPixels.Apply({2, 3}), {200, 400});
  ExpectNear(toPixels.Apply({0, 7}), {0, 0});      // top-left of the view is pixel (0, 0)
  ExpectNear(toPixels.Apply({4, -1}), {400, 800});
}

TEST_F(CameraFixture, ScreenToAnEntitysOwnCoordinates) {
  // A board moved, turned a quarter turn and doubled: a finger's screen point lands in board units.
  Entity* board = root.CreateChild("board");
  board->transform.localPosition = {1, 1, 0};
  board->transform.localRotation = 90;
  board->transform.localScale = {2, 2};
  const Vec2 boardPoint{0.5f, 0};  // world: (1, 1) + rotate90((1, 0)) = (1, 2)
  const Vec3 screen = camera->WorldToScreenPoint({board->transform.TransformPoint(boardPoint), 0});
  ExpectNear(screen.xy(), {100, 300});
  ExpectNear(board->transform.InverseTransformPoint(camera->ScreenToWorldPoint({screen.xy(), 10}).xy()), boardPoint);
}

TEST_F(CameraFixture, ResizedTargetKeepsTheVisibleHeight) {
  camera->SetTargetSize(1080, 1920);
  ExpectNear(camera->ScreenToWorldPoint({{540, 1920}, 10}).xy(), {2, 7});
  ExpectNear(camera->ScreenToWorldPoint({{1080, 960}, 10}).xy(), {2 + 4 * 1080.f / 1920.f, 3});
}

}  // namespace
}  // namespace onestroke
