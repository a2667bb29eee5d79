// The canvas drawn by the real SDL backend offscreen: placement, fills, picture orientation, clipping.
#include <gtest/gtest.h>

#include "platform/sdl/SdlRenderBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace onestroke::ui {
namespace {

// Draws a canvas into an offscreen SDL target and checks the pixels read back, so layout, fills,
// masks and text are tested through the real backend. Each test builds an entity tree, wraps
// Canvas::Draw in BeginFrame and EndFrame, and only then reads the frame. Canvas y runs up while
// picture rows run down from the top. Colours match within 0.02 a channel, about 5 steps of 255,
// and alpha is ignored.
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

// Using one point as both anchor and pivot pins the picture to that corner of its parent: {0, 1}
// puts its top-left corner on the parent's.
Image* Picture(Entity& parent, Vec2 anchorAndPivot, Vec2 size) {
  auto* rt = parent.CreateChild("Picture")->AddComponent<RectTransform>();
  rt->SetAnchors(anchorAndPivot);
  rt->pivot = anchorAndPivot;
  rt->sizeDelta = size;
  return rt->entity().AddComponent<Image>();
}

TEST(OffscreenCanvasTest, PicturesLandWhereTheirAnchorsSay) {
  auto backend = sdl::SdlRenderBackend::Offscreen(100, 100);
  ASSERT_TRUE(backend);
  Entity root("Root");
  Entity* canvasEntity = root.CreateChild("Canvas");
  auto* canvas = canvasEntity->AddComponent<Canvas>();
  canvasEntity->AddComponent<CanvasScaler>()->referenceResolution = {200, 200};  // 2 units a pixel

  // Top-left quarter, red, filled from the top halfway: pixel rows 0..24.
  Image* red = Picture(*canvasEntity, {0, 1}, {100, 100});
  red->color = Color(1, 0, 0);
  red->type = ImageType::Filled;
  red->fillMethod = FillMethod::Vertical;
  red->fillOrigin = FillOrigin::Top;
  red->fillAmount = 0.5f;
  // Bottom-right quarter: a picture green on top, blue below, upright.
  onestroke::Image twoTone(4, 4, Color(0, 0, 1));
  // Rows 0 and 1 are the upper half, so an upside-down draw would swap the colours expected at
  // frame rows 60 and 90.
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 2; ++y) twoTone.Set(x, y, Color(0, 1, 0));
  Picture(*canvasEntity, {1, 0}, {100, 100})->sprite = Sprite::FromImage(twoTone);
  // A mask over the bottom-left quarter holding a white picture twice its size.
  Image* maskImage = Picture(*canvasEntity, {0, 0}, {100, 100});
  // The mask's own image is invisible, so white found in this quarter can only come from the
  // child.
  maskImage->color = Color::Clear();
  maskImage->entity().AddComponent<RectMask>();
  // Unclipped, this would cover pixel columns 0..74 and rows from 25 down, including the black
  // samples at (60, 40) and (10, 40).
  Picture(maskImage->entity(), {0.5f, 0.5f}, {200, 200})->color = Color::White();

  backend->BeginFrame(Color::Black());
  canvas->Draw(*backend);
  backend->EndFrame();
  const onestroke::Image frame = backend->ReadPixels();
  EXPECT_TRUE(Near(frame.At(10, 10), Color(1, 0, 0)));
  EXPECT_TRUE(Near(frame.At(10, 40), Color::Black()));
  EXPECT_TRUE(Near(frame.At(75, 60), Color(0, 1, 0)));
  EXPECT_TRUE(Near(frame.At(75, 90), Color(0, 0, 1)));
  EXPECT_TRUE(Near(frame.At(25, 75), Color::White()));
  EXPECT_TRUE(Near(frame.At(60, 40), Color::Black()));  // outside the mask: clipped
}

TEST(OffscreenCanvasTest, LabelsDrawInsideTheirRectangle) {
  auto backend = sdl::SdlRenderBackend::Offscreen(200, 100);
  ASSERT_TRUE(backend);
  Entity root("Root");
  Entity* canvasEntity = root.CreateChild("Canvas");
  auto* canvas = canvasEntity->AddComponent<Canvas>();
  canvasEntity->AddComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  auto* rt = canvasEntity->CreateChild("Label")->AddComponent<RectTransform>();
  rt->SetAnchors({0, 1});
  rt->pivot = {0, 1};
  // The label takes the full width and rows 0..49, the upper half of the target.
  rt->sizeDelta = {200, 50};
  auto* label = rt->entity().AddComponent<Text>();
  label->text = "Lv 1 レベル";
  label->fontSize = 24;
  backend->BeginFrame(Color::Black());
  canvas->Draw(*backend);
  backend->EndFrame();
  const onestroke::Image frame = backend->ReadPixels();
  int litTop = 0, litBottom = 0;
  // Each comparison adds 0 or 1, so the sums count bright pixels in each half.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) (y < 50 ? litTop : litBottom) += frame.At(x, y).r > 0.5f;
  // The lower bound is loose so that it does not depend on exact glyph shapes, but a single bright
  // pixel below the rectangle fails the test.
  EXPECT_GT(litTop, 50);
  EXPECT_EQ(litBottom, 0);
}

}  // namespace
}  // namespace onestroke::ui
