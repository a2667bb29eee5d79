// Anchors, pivots, sizes and positions of interface rectangles, and the canvas's scaling.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Canvas.h"

namespace onestroke::ui::test {
namespace {

// Layout works in floats, so each side gets a tolerance of a thousandth. Four separate checks let
// a failure show which side is off.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The rows below fill these fields by position, so a field added or moved here means changing each
// row.
struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect expectedWorld;  // inside a 400 x 200 panel spanning x 300..700, y 900..1100
};

class AnchorTest : public CanvasTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, PlacesTheRectangleInItsParent) {
  const AnchorCase& c = GetParam();
  RectTransform* panel = Element(canvasEntity(), "Panel", {400, 200});
  RectTransform* child = Element(panel->entity(), "Child", c.sizeDelta, c.anchoredPosition);
  // Element has already made the child with other anchors and pivot. Writing the fields directly
  // is enough, because the rectangle is read after the layout that follows.
  child->anchorMin = c.anchorMin;
  child->anchorMax = c.anchorMax;
  child->pivot = c.pivot;
  canvas->UpdateLayout();
  ExpectRect(child->WorldRect(), c.expectedWorld);
}

// Size is the anchors' share of the parent plus sizeDelta, and the pivot sits at its own fraction
// between the anchors, moved by anchoredPosition. StretchWithInsets: 400 - 20 by 200 - 40 gives
// 380 x 160 around (500, 1000), so it starts at (310, 920). TopRightCorner: the pivot lands at
// (695, 1095), and taking off 100 x 50 gives (595, 1045).
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTest,
    ::testing::Values(
        AnchorCase{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {460, 995, 100, 50}},
        AnchorCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-5, -5}, {595, 1045, 100, 50}},
        AnchorCase{"BottomLeftPivotCentre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {250, 875, 100, 50}},
        AnchorCase{"StretchWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {310, 920, 380, 160}},
        AnchorCase{"BottomBand", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {300, 905, 400, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, StretchedChildFollowsItsParentsSizeAndKeepsItsOffset) {
  RectTransform* panel = Element(canvasEntity(), "Panel", {400, 200});
  RectTransform* child = Element(panel->entity(), "Child", {-20, -20}, {0, 10});
  child->anchorMin = {0, 0};
  child->anchorMax = {1, 1};
  canvas->UpdateLayout();
  panel->sizeDelta = {600, 300};
  canvas->UpdateLayout();
  // The panel now spans x 200..800 and y 850..1150. The child is 20 smaller each way, 580 x 280,
  // and centred 10 above the panel's centre, at (500, 1010).
  ExpectRect(child->WorldRect(), {210, 870, 580, 280});
  EXPECT_EQ(child->anchoredPosition, Vec2(0, 10));
}

TEST_F(CanvasTest, PositionWrittenIntoTheTransformBecomesTheAnchoredPosition) {
  RectTransform* child = Element(canvasEntity(), "Child", {100, 100}, {50, 60}, {0, 1});
  canvas->UpdateLayout();
  child->transform().localPosition = {0, 0, 0};  // the canvas's centre
  child->Sync();
  // The anchor is the canvas's top-left corner, (-500, 1000) from its centre, so the centre lies
  // 500 right of it and 1000 below.
  EXPECT_EQ(child->anchoredPosition, Vec2(500, -1000));
  // Resetting the transform and then assigning the anchored position: the assignment wins.
  child->transform().localPosition = {0, 0, 0};
  // Both writes are pending when the layout runs. The pivot goes to (0, 2000) + (20, -30) = (20,
  // 1970), and half of 100 x 100 less is (-30, 1920).
  child->anchoredPosition = {20, -30};
  canvas->UpdateLayout();
  ExpectRect(child->WorldRect(), {-30, 1920, 100, 100});
}

TEST_F(CanvasTest, SizeWithCurrentAnchorsKeepsStretchAnchors) {
  RectTransform* band = Element(canvasEntity(), "Band", {0, 0});
  band->anchorMin = {0, 0};
  band->anchorMax = {1, 0.1f};
  // The anchors already span a tenth of the 2000 high canvas, 200, so reaching 120.5 takes a
  // negative sizeDelta of -79.5 and leaves the anchors alone. The width must stay the full 1000.
  band->SetSizeWithCurrentAnchors(Axis::Vertical, 120.5f);
  EXPECT_EQ(band->anchorMax, Vec2(1, 0.1f));
  EXPECT_NEAR(band->rect().height, 120.5f, 1e-3f);
  EXPECT_NEAR(band->rect().width, 1000, 1e-3f);
}

TEST_F(CanvasTest, ScaledAndRotatedElementsHitTestInTheirOwnFrame) {
  RectTransform* bar = Element(canvasEntity(), "Bar", {200, 20});
  bar->transform().localRotation = 90;  // now tall and thin around the centre (500, 1000)
  bar->transform().localScale = {2, 1};
  canvas->UpdateLayout();
  // Both points would give the opposite answer without the rotation: the unturned bar spans x
  // 300..700 and y 990..1010.
  EXPECT_TRUE(bar->ContainsWorldPoint({500, 1190}));
  EXPECT_FALSE(bar->ContainsWorldPoint({530, 1000}));
  // Scale applies along the bar's own length before the turn: 200 x 2 = 400 becomes the height,
  // and 20 stays as the width.
  ExpectRect(bar->WorldRect(), {490, 800, 20, 400});
}

// Keeps its element inside the screen's safe area, as the safe-area view does.
class FitsSafeArea : public ComponentOf<FitsSafeArea>, public IRectDimensionsHandler {
 public:
  int calls = 0;
  void OnRectTransformDimensionsChange() override {
    ++calls;
    auto* rt = RectOf(entity());
    const Rect s = Screen::safeArea();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Anchors are fractions of the screen, so the rectangle follows the safe area whatever size
    // the canvas is laid out for. With sizeDelta at zero nothing is added to the anchored span.
    rt->anchorMin = {s.x / w, s.y / h};
    rt->anchorMax = {(s.x + s.width) / w, (s.y + s.height) / h};
    rt->sizeDelta = {};
  }
};

TEST_F(CanvasTest, SizeChangesReachTheElementsHandlersOnce) {
  RectTransform* area = Element(canvasEntity(), "SafeArea", {10, 10});
  auto* fit = area->entity().AddComponent<FitsSafeArea>();
  canvas->UpdateLayout();
  // The handler itself resizes the element from 10 x 10 to the full canvas, and that change must
  // not call it again.
  EXPECT_EQ(fit->calls, 1);
  ExpectRect(area->WorldRect(), {0, 0, 1000, 2000});
  // A layout that changes no size must leave the handler alone.
  canvas->UpdateLayout();
  EXPECT_EQ(fit->calls, 1);
  Screen::Set({1000, 2000, 160, 1, {0, 100, 1000, 1800}});  // a notch and a bar
  RecordingBackend target(1000, 1900);  // and a shorter target: the size changes
  canvas->Draw(target);
  EXPECT_EQ(fit->calls, 2);
  // The safe area's fractions of the 2000 high screen, 0.05 and 0.9, are applied to the 1900 high
  // target: 95 and 1710.
  ExpectRect(area->WorldRect(), {0, 95, 1000, 1710});
}

TEST(CanvasScalerTest, BlendsWidthAndHeightInLogSpace) {
  CanvasScaler scaler;
  scaler.referenceResolution = {1080, 1920};
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  } cases[] = {{{2160, 3840}, 0, 2}, {{1080, 960}, 1, 0.5f}, {{1080, 960}, 0, 1}, {{2160, 960}, 0.5f, 1}, {{1536, 2048}, 1, 1.0667f}};
  // In the 2160 x 960 case the ratios to the reference are 2 and 0.5, whose logarithms cancel at a
  // match of 0.5 and give 1. A plain average would give 1.25.
  for (const Case& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-3f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

// With the shape rules set, the same scaler follows whatever shape it is asked about: a phone blends, a
// tablet follows its height, anything wider than tall fits the landscape design size whole.
TEST(CanvasScalerTest, ShapeRulesFollowTheCurrentShape) {
  CanvasScaler scaler;
  scaler.referenceResolution = {1080, 1920};
  scaler.matchWidthOrHeight = 0.5f;
  scaler.followHeightUpToRatio = 1.4f;
  scaler.landscapeReferenceResolution = {1920, 1080};
  // The phone 1080 x 2400 blends ratios 1 and 1.25 into the square root of 1.25, 1.1180. At 1536 x
  // 2048 the ratio 1.33 is under 1.4, so height decides. A square still counts as a tablet, but
  // one pixel wider takes the landscape size and the smaller of its two ratios.
  const struct {
    Vec2 screen;
    float scale;
  } cases[] = {{{540, 960}, 0.5f},           {{1080, 2400}, 1.1180f},      {{1536, 2048}, 2048.f / 1920},
               {{1000, 1000}, 1000.f / 1920}, {{1001, 1000}, 1001.f / 1920}, {{1000, 420}, 420.f / 1080},
               {{1920, 1080}, 1},             {{3000, 1000}, 1000.f / 1080}};
  for (const auto& c : cases) EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-3f) << c.screen.x << "x" << c.screen.y;
}

TEST_F(CanvasTest, CanvasUnitsBecomePixelsThroughTheScaler) {
  auto* scaler = canvasEntity().AddComponent<CanvasScaler>();
  scaler->referenceResolution = {500, 1000};
  RectTransform* corner = Element(canvasEntity(), "TopLeft", {100, 50}, {0, 0}, {0, 1});
  corner->pivot = {0, 1};
  canvas->UpdateLayout();
  // 1000 x 2000 pixels over 500 x 1000 units is 2 on both axes, so the match setting has no say.
  // The canvas's own rectangle stays in units, while WorldRect is in pixels: 100 x 50 units become
  // 200 x 100.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  ExpectRect(canvas->rectTransform().rect(), {-250, -500, 500, 1000});
  ExpectRect(corner->WorldRect(), {0, 1900, 200, 100});
}

TEST_F(CanvasTest, InnerCanvasIsLaidOutAsAnElementOfTheOuterOne) {
  RectTransform* panel = Element(canvasEntity(), "Panel", {400, 200}, {100, 0});
  panel->entity().AddComponent<Canvas>();
  runner.Step();
  canvas->UpdateLayout();
  // An inner canvas that sized itself to the screen would lose these numbers: the centre (600,
  // 1000) less half of 400 x 200.
  ExpectRect(panel->WorldRect(), {400, 900, 400, 200});
}

TEST_F(CanvasTest, DrawingLaysOutForTheTargetsSize) {
  RectTransform* corner = Element(canvasEntity(), "TopRight", {100, 100}, {0, 0}, {1, 1});
  corner->pivot = {1, 1};
  RecordingBackend target(400, 300);
  // No UpdateLayout comes first: Draw must take the target's 400 x 300 over the screen's size and
  // place the corner by it.
  canvas->Draw(target);
  EXPECT_EQ(canvas->pixelSize(), Vec2(400, 300));
  ExpectRect(corner->WorldRect(), {300, 200, 100, 100});
}

}  // namespace
}  // namespace onestroke::ui::test
