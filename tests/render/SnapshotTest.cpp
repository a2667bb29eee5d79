// Offscreen photographs of scenes and subtrees, saved as PNG files.
#include <gtest/gtest.h>

#include "platform/core/HeadlessRunner.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/sdl/SdlPng.h"
#include "platform/sdl/SdlSnapshotCamera.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Photographs a small scene through the snapshot camera and checks the pixels, what happens to the
// scene's own camera, and a round trip through a PNG file. The scene function fills in the camera
// and object pointers, so they are usable only after SetUp has loaded the scene and stepped the
// runner. A red square placed out of view tells the two kinds of snapshot apart: the scene picture
// misses it, the object picture poses it in the middle.
struct SnapshotFixture : ::testing::Test {
  HeadlessRunner runner;
  sdl::SdlSnapshotCamera snapshots;
  Camera* camera = nullptr;
  Entity* object = nullptr;
  void SetUp() override {
    runner.engine().RegisterScene(0, [this](Scene& scene) {
      camera = scene.Root().CreateChild("camera")->AddComponent<Camera>();
      camera->backgroundColor = Color(0, 0, 1);
      camera->orthographicSize = 1;
      camera->SetTargetSize(540, 960);
      object = scene.Root().CreateChild("object");
      object->transform.localPosition = {7, 7, 0};  // outside the camera's view
      auto* red = object->AddComponent<SpriteRenderer>();
      red->sprite = Sprite::FromImage(Image(2, 2, Color(1, 0, 0, 1)));
      red->size = {1, 1};
    });
    runner.engine().LoadScene(0);
    runner.Step();
  }
};

TEST_F(SnapshotFixture, SceneSnapshotsShowTheCameraViewAndLeaveItsScreenSize) {
  const Image picture = snapshots.TakeSceneSnapshot(*runner.engine().CurrentScene(), 40, 20);
  ASSERT_EQ(picture.width, 40);
  ASSERT_EQ(picture.height, 20);
  EXPECT_EQ(picture.At(20, 10), Color(0, 0, 1, 1));  // the red square is out of view
  EXPECT_EQ(camera->pixelWidth(), 540);               // touches keep converting for the screen
  EXPECT_EQ(camera->pixelHeight(), 960);
}

TEST_F(SnapshotFixture, ObjectSnapshotsPoseTheSubtreeOnATransparentBackgroundAndSaveAsPng) {
  const Image picture =
      snapshots.TakeObjectSnapshot(*object, {{0, 0}, 0, {3, 3}}, 2, Color::Clear(), 32, 32);  // 3 of 4 units
  EXPECT_EQ(picture.At(16, 16), Color(1, 0, 0, 1));
  EXPECT_EQ(picture.At(1, 1), Color::Clear());
  // A half height of 2 puts 4 units on 32 pixels, 8 pixels each. The square scaled to 3 units runs
  // from pixel 4 to 28, so column 5 is red and column 3 is clear.
  EXPECT_EQ(picture.At(5, 16), Color(1, 0, 0, 1));   // the square spans 24 of the 32 pixels
  EXPECT_EQ(picture.At(3, 16), Color::Clear());
  test::TempDir dir;
  const auto file = dir / "Snapshots" / "LevelPack1" / "img_vc0.png";
  // The temporary directory starts without these subfolders, so saving has to create them.
  EXPECT_EQ(snapshots.SavePng(picture, file), "");
  const auto back = sdl::LoadPng(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, picture.pixels);
}

}  // namespace
}  // namespace onestroke
