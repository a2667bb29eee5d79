// Interface pictures: where they draw, fill shapes, aspect, uploads of code-made pixels.
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "platform/ui/Image.h"

namespace onestroke::ui::test {
namespace {

// Draws interface pictures into a RecordingBackend of 1000 x 2000 pixels, which keeps triangles,
// clips and a count of textures for the tests to examine. A test sets up an Image, draws the
// canvas and measures the recorded shape with Area and Covers; FillTest does so for a table of
// fills. Records pile up from one draw to the next, so tests that need a fresh count clear them in
// between.
class ImageTest : public CanvasTest {
 protected:
  // A 200 x 100 picture centred on the canvas: pixels x 400..600, y 950..1050 (y down).
  Image* Picture() {
    RectTransform* rt = Element(canvasEntity(), "Picture", {200, 100});
    return rt->entity().AddComponent<Image>();
  }
  // Expects a single batch since the last clear. The result refers into target, so use it before
  // the next draw or clear.
  const RecordingBackend::Triangles& DrawOne() {
    canvas->Draw(target);
    EXPECT_EQ(target.triangles.size(), 1u);
    return target.triangles.back();
  }
  RecordingBackend target{1000, 2000};
};

TEST_F(ImageTest, SimpleImageCoversItsRectangleInTopDownPixels) {
  Image* image = Picture();
  image->color = Color(1, 0, 0, 0.5f);
  const auto& t = DrawOne();
  EXPECT_NEAR(Area(t), 200 * 100, 1e-2f);
  // This point and the next lie one pixel to either side of the left edge at x 400.
  EXPECT_TRUE(Covers(t, {401, 951}));
  EXPECT_FALSE(Covers(t, {399, 951}));
  EXPECT_EQ(t.vertices[0].color, Color(1, 0, 0, 0.5f));
  // The picture's top-left texel sits at the top-left pixel.
  for (const Vertex& v : t.vertices)
    if (v.position == Vec2(400, 950)) {
      EXPECT_EQ(v.uv, Vec2(0, 0));
    }
}

// One fill and what it must show: areaShare is the part of the whole picture's area that is
// covered, inside a point within the fill and outside one beyond its edge.
struct FillCase {
  const char* name;
  FillMethod method;
  FillOrigin origin;
  bool clockwise;
  float amount;
  float areaShare;
  Vec2 inside, outside;  // pixel points of the 200 x 100 picture
};

// Takes only the parameter interface, because ImageTest already brings in GoogleTest's test class
// and TestWithParam would add it a second time.
class FillTest : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, ShowsTheFilledShare) {
  const FillCase& c = GetParam();
  Image* image = Picture();
  image->type = ImageType::Filled;
  image->fillMethod = c.method;
  image->fillOrigin = c.origin;
  image->fillClockwise = c.clockwise;
  image->fillAmount = c.amount;
  const auto& t = DrawOne();
  // A share of 0.3 means 6000 of the 20000 square pixels; the result may be off by one.
  EXPECT_NEAR(Area(t), c.areaShare * 200 * 100, 1);
  EXPECT_TRUE(Covers(t, c.inside));
  EXPECT_FALSE(Covers(t, c.outside));
}

// A horizontal fill of 0.3 from the left covers x 400 to 460, so 405 is inside and 470 outside.
// Radial fills stretch with the picture: an eighth from the top ends in the corner and covers half
// of a 100 x 50 quarter, 2500 square pixels, where a true 45 degree ray would cut off only 1250.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTest,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, 0.3f, {405, 1000}, {470, 1000}},
        FillCase{"HorizontalFromRight", FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, 0.3f, {595, 1000}, {530, 1000}},
        FillCase{"VerticalFromBottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.25f, 0.25f, {500, 1045}, {500, 1020}},
        FillCase{"VerticalFromTop", FillMethod::Vertical, FillOrigin::Top, true, 0.25f, 0.25f, {500, 955}, {500, 980}},
        FillCase{"RadialQuarterFromTopClockwise", FillMethod::Radial360, FillOrigin::Top, true, 0.25f, 0.25f, {550, 975}, {450, 975}},
        FillCase{"RadialEighthEndsInTheCorner", FillMethod::Radial360, FillOrigin::Top, true, 0.125f, 0.125f, {590, 955}, {590, 1000}},
        FillCase{"RadialHalfFromBottomClockwise", FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, 0.5f, {450, 1000}, {550, 1000}},
        FillCase{"RadialHalfFromBottomCounterClockwise", FillMethod::Radial360, FillOrigin::Bottom, false, 0.5f, 0.5f, {550, 1000}, {450, 1000}},
        FillCase{"RadialThreeQuartersFromLeft", FillMethod::Radial360, FillOrigin::Left, true, 0.75f, 0.75f, {450, 975}, {420, 1040}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageTest, EmptyAndFullFills) {
  Image* image = Picture();
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Radial360;
  image->fillAmount = 0;
  canvas->Draw(target);
  // An empty fill records no batch at all, not one without area.
  EXPECT_TRUE(target.triangles.empty());
  // An amount above 1 counts as full, so the area stays that of the whole picture.
  image->fillAmount = 1.5f;
  EXPECT_NEAR(Area(DrawOne()), 200 * 100, 1e-2f);
}

TEST_F(ImageTest, PreserveAspectCentresThePictureAtItsOwnShape) {
  Image* image = Picture();
  // The full name is needed because plain Image means the interface element here. The square
  // picture grows to the height of 100 and is centred, so it covers x 450 to 550 and leaves 440
  // bare.
  image->sprite = Sprite::FromImage(onestroke::Image(50, 50, Color::White()));
  image->preserveAspect = true;
  const auto& t = DrawOne();
  EXPECT_NEAR(Area(t), 100 * 100, 1e-2f);
  EXPECT_TRUE(Covers(t, {500, 1000}));
  EXPECT_FALSE(Covers(t, {440, 1000}));
}

TEST_F(ImageTest, CodeMadePixelsDrawThroughTheirSharedTexture) {
  Image* image = Picture();
  image->sprite = Sprite::FromImage(onestroke::Image(4, 4, Color::White()));
  canvas->Draw(target);
  canvas->Draw(target);
  // Two draws of the same sprite upload its pixels once.
  EXPECT_EQ(target.createdTextures, 1);
  EXPECT_EQ(target.triangles.back().texture, 1u);
}

TEST_F(ImageTest, CanvasGroupsFadeAndInactiveElementsDoNotDraw) {
  Image* image = Picture();
  auto* group = canvasEntity().AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  EXPECT_FLOAT_EQ(DrawOne().vertices[0].color.a, 0.5f);
  target.triangles.clear();
  group->alpha = 0;
  canvas->Draw(target);
  // Back to full alpha, so that in the second draw only the inactive element can keep the picture
  // away. The check at the end covers both draws.
  group->alpha = 1;
  image->entity().SetActive(false);
  canvas->Draw(target);
  EXPECT_TRUE(target.triangles.empty());
}

TEST_F(ImageTest, SiblingsDrawInOrderAndMasksClipTheirChildren) {
  RectTransform* mask = Element(canvasEntity(), "Mask", {100, 100});
  mask->entity().AddComponent<RectMask>();
  // Both children are larger than the 100 x 100 mask, so they would spill over it without the
  // clip.
  Image* first = Element(mask->entity(), "First", {300, 300})->entity().AddComponent<Image>();
  Image* second = Element(mask->entity(), "Second", {300, 300})->entity().AddComponent<Image>();
  first->color = Color(1, 0, 0);
  second->color = Color(0, 0, 1);
  canvas->Draw(target);
  ASSERT_EQ(target.triangles.size(), 2u);
  EXPECT_EQ(target.triangles[0].vertices[0].color, Color(1, 0, 0));
  // Drawing follows sibling order, so the blue picture now comes first and lies under the red one.
  second->entity().SetAsFirstSibling();
  target.triangles.clear();
  target.clips.clear();
  canvas->Draw(target);
  EXPECT_EQ(target.triangles[0].vertices[0].color, Color(0, 0, 1));
  // One clip serves both children: the mask's square around (500, 1000), which starts at (450,
  // 950). The empty one after it ends the clipping, so it does not reach what is drawn later.
  ASSERT_EQ(target.clips.size(), 2u);
  EXPECT_EQ(target.clips[0], (PixelRect{450, 950, 100, 100}));
  EXPECT_EQ(target.clips[1], std::nullopt);
}

}  // namespace
}  // namespace onestroke::ui::test
