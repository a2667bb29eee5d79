// Scroll views: normalised positions, clamped and elastic bounds, inertia, drags versus clicks.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/MouseWheel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace onestroke::ui::test {
namespace {

// Scrolls a tall content element inside a masked viewport, by setting positions, dragging a finger
// or turning the wheel, and reads the result from the content's anchored position. That y runs
// from 0 at the top of the list to 600 at the bottom, while the normalised position runs from 1 to
// 0. Input takes effect only when the runner steps a frame. Tests that need exact drag distances
// switch inertia off, so nothing moves after the finger lifts.
class ScrollRectTest : public CanvasTest {
 protected:
  // A 400 x 400 viewport centred on the screen (y 800..1200) over content 1000 high, hung from the
  // viewport's top edge: 600 units can be hidden.
  void SetUp() override {
    // Must come first: the canvas used below belongs to the base fixture.
    CanvasTest::SetUp();
    RectTransform* view = Element(canvasEntity(), "View", {400, 400});
    // The content has no graphic of its own, so this image is what a finger on an empty part of
    // the view hits.
    view->entity().AddComponent<Image>();
    view->entity().AddComponent<RectMask>();
    // With anchors stretched across the top edge, a width of 0 means the viewport's full 400, and
    // the top pivot makes y 0 show the start of the list.
    content = Element(view->entity(), "Content", {0, 1000});
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    scroll = view->entity().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    runner.Step();
  }
  // Drags a finger from `from` by `by` screen pixels in ten steps, one frame each, then lifts it.
  void Drag(Vec2 from, Vec2 by, bool lift = true) {
    runner.Press(from);
    runner.Step();
    // The tenth move already reaches the end point, so the release adds no movement of its own.
    for (int i = 1; i <= 10; ++i) {
      runner.Move(from + by * (i / 10.f));
      runner.Step();
    }
    if (!lift) return;
    runner.Release(from + by);
    runner.Step();
  }

  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionRunsFromTopToBottom) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition.y, 600, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
  // The hidden part above is (1 - 0.6) * 600 = 240 units.
  scroll->SetVerticalNormalizedPosition(0.6f);
  EXPECT_NEAR(content->anchoredPosition.y, 240, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.6f, 1e-5f);
}

TEST_F(ScrollRectTest, HorizontalPositionRunsFromLeftToRight) {
  // Turns the content into a strip 1000 wide hung from the viewport's left edge, so 600 units are
  // hidden sideways and x runs from 0 to -600.
  content->anchorMin = {0, 0};
  content->anchorMax = {0, 1};
  content->pivot = {0, 0.5f};
  content->sizeDelta = {1000, 0};
  content->anchoredPosition = {};
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->inertia = false;
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_NEAR(content->anchoredPosition.x, -600, 1e-3f);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
  Drag({500, 1000}, {100, 0});
  // The drag brings x from -600 to -500, leaving 500 of the 600 units scrolled.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 5.f / 6, 1e-3f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewportStaysAtItsPivotEdge) {
  // 300 units fit within the 400 high viewport, so there is no hidden range: a request for the
  // middle moves nothing and the position reads 0.
  content->sizeDelta = {0, 300};
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ClampedDragStopsAtTheEdges) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->inertia = false;
  Drag({500, 1000}, {0, -150});  // pulling the top down: nothing above it to show
  EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
  Drag({500, 900}, {0, 200});
  EXPECT_NEAR(content->anchoredPosition.y, 200, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.f / 600, 1e-4f);
  // The finger leaves the view, which ends at y 1200, but the drag goes on. From 200 it asks for
  // 900 and is held at 600.
  Drag({500, 850}, {0, 700});
  EXPECT_NEAR(content->anchoredPosition.y, 600, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticDragGivesLessThanThePullAndSpringsBack) {
  // Without inertia, the way back after the release comes from the spring alone.
  scroll->inertia = false;
  // The finger stays down so that the stretched position can be read before the spring acts on it.
  Drag({500, 1000}, {0, -200}, /*lift=*/false);
  const float pulled = content->anchoredPosition.y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);
  runner.Release({500, 800});
  runner.Step(60);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(ScrollRectTest, FlingGlidesOnAfterTheFingerLiftsAndSettingThePositionStopsIt) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag({500, 850}, {0, 150});
  const float atRelease = content->anchoredPosition.y;
  EXPECT_GT(scroll->velocity().y, 0);
  runner.Step(5);
  EXPECT_GT(content->anchoredPosition.y, atRelease);
  // Long enough for the glide to die out completely: the velocity is expected to be exactly zero,
  // not merely small.
  runner.Step(300);
  EXPECT_EQ(scroll->velocity(), Vec2());
  EXPECT_LE(content->anchoredPosition.y, 600 + 1e-3f);

  Drag({500, 850}, {0, -100});
  scroll->SetVerticalNormalizedPosition(1);
  runner.Step(10);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, ReportsMovesThroughOnValueChanged) {
  std::vector<Vec2> reported;
  scroll->onValueChanged.Subscribe([&](Vec2 p) { reported.push_back(p); });
  // Frames without movement must stay silent.
  runner.Step(3);
  EXPECT_TRUE(reported.empty());
  scroll->SetVerticalNormalizedPosition(0.25f);
  // The change is reported once in the next frame, carrying the normalised position and not the
  // offset in units.
  runner.Step();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NEAR(reported[0].y, 0.25f, 1e-5f);
}

TEST_F(ScrollRectTest, WheelTurnsOverTheViewScrollWithinTheBounds) {
  MouseWheel& wheel = runner.engine().Shared<MouseWheel>();
  auto turn = [&](Vec2 at, float notches) {
    wheel.Turn({at, {0, notches}});
    runner.Step();
  };
  // Two notches move 240 units, so each is worth 120. The five below would reach 240 + 600 = 840
  // and stop at 600; the ten after that stop at 0.
  turn({500, 1000}, -2);  // towards the user: further down the list
  EXPECT_NEAR(content->anchoredPosition.y, 240, 1e-3f);
  turn({500, 1500}, -2);  // not over the view
  EXPECT_NEAR(content->anchoredPosition.y, 240, 1e-3f);
  turn({500, 1000}, -5);
  EXPECT_NEAR(content->anchoredPosition.y, 600, 1e-3f);
  turn({500, 1000}, 10);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, DraggingAcrossAButtonScrollsInsteadOfClicking) {
  // Hung from the top of the content at y 1200, the tile is centred at 1050 and spans 950..1150,
  // so the drag starts on it.
  RectTransform* tile = Element(content->entity(), "Tile", {200, 200}, {0, -150}, {0.5f, 1});
  tile->entity().AddComponent<Image>();
  auto* button = tile->entity().AddComponent<Button>();
  int clicks = 0, ups = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  button->onPointerUp.Subscribe([&] { ++ups; });
  Drag({500, 1050}, {0, 100});
  // The tile moves along with the finger, which is still over it when lifted; the click is dropped
  // because the press turned into a scroll. The button still gets its one release.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ups, 1);
  EXPECT_GT(content->anchoredPosition.y, 50);
  // A small jitter under the drag threshold still clicks.
  scroll->SetVerticalNormalizedPosition(1);
  // The list was put back to the top first, so that the tile lies under y 1050 again.
  Drag({500, 1050}, {0, 3});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace onestroke::ui::test
