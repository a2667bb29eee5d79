// The keyboard focus on a small screen: the first arrow shows the ring, arrows skip what cannot be
// pressed, Enter presses once, a list scrolls to the focus, only the topmost panel counts, closing it
// brings the ring back to its opener, a touch hides the ring, and a source's targets take part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Keyboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "ui/UiFixture.h"
#include "widgets/focus/KeyboardFocus.h"

namespace onestroke {
namespace {

using ui::test::CanvasTest;

// Two spots low on the screen that keep to their group, as a board's dots do.
class FakeDots : public IFocusSource {
 public:
  std::vector<std::string> activated;
  void AddFocusTargets(std::vector<FocusTarget>& targets) override {
    for (int i = 0; i < 2; ++i) {
      FocusTarget t;
      t.name = "Dot:" + std::to_string(i);
      t.spot = {Rect{200.f + 500.f * static_cast<float>(i), 100, 60, 60}, 1, true};
      t.source = this;
      t.key = &_keys[i];
      targets.push_back(t);
    }
  }
  std::optional<Rect> Locate(const void* key) const override {
    for (int i = 0; i < 2; ++i)
      if (key == &_keys[i]) return Rect{200.f + 500.f * static_cast<float>(i), 100, 60, 60};
    return std::nullopt;
  }
  void Activate(const void* key) override { activated.push_back(key == &_keys[0] ? "0" : "1"); }
  const void* PreferredKey() override { return &_keys[1]; }

 private:
  int _keys[2] = {};
};

class KeyboardFocusTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    top = AddButton(canvasEntity(), "Top", {200, 100}, {-300, 800});
    AddButton(canvasEntity(), "Disabled", {200, 100}, {0, 800})->interactable = false;
    AddButton(canvasEntity(), "Hidden", {200, 100}, {300, 800})->entity().SetActive(false);
    right = AddButton(canvasEntity(), "Right", {200, 100}, {300, 600});
    // A list window of 400 x 400 over five rows of 180: the last two lie below the fold.
    ui::RectTransform* view = Element(canvasEntity(), "List", {400, 400}, {0, 200});
    view->entity().AddComponent<ui::Image>();
    view->entity().AddComponent<ui::RectMask>();
    ui::RectTransform* content = Element(view->entity(), "Content", {0, 900});
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    list = view->entity().AddComponent<ui::ScrollRect>();
    list->content = content;
    list->horizontal = false;
    list->inertia = false;
    for (int i = 0; i < 5; ++i)
      AddButton(content->entity(), ("Row" + std::to_string(i)).c_str(), {300, 160}, {0, -90.f - 180.f * static_cast<float>(i)}, {0.5f, 1});
    // A panel over everything, shut until Top opens it; its button shuts it again.
    panel = Element(canvasEntity(), "Panel", {1000, 2000});
    panel->entity().AddComponent<ui::Image>();
    ui::Button* ok = AddButton(panel->entity(), "PanelOk", {300, 120}, {0, 0});
    panel->entity().SetActive(false);
    Entity* panelEntity = &panel->entity();
    top->onClick.Subscribe([panelEntity] { panelEntity->SetActive(true); });
    ok->onClick.Subscribe([panelEntity] { panelEntity->SetActive(false); });
    right->onClick.Subscribe([this] { ++rightClicks; });
    focus = AddKeyboardFocus(runner.engine().CurrentScene()->Root(), nullptr);
    runner.Step();
  }
  ui::Button* AddButton(Entity& parent, const char* name, Vec2 size, Vec2 at, Vec2 anchor = {0.5f, 0.5f}) {
    ui::RectTransform* rect = Element(parent, name, size, at, anchor);
    rect->entity().AddComponent<ui::Image>();
    return rect->entity().AddComponent<ui::Button>();
  }
  void Key(KeyCode key, bool repeat = false, bool ctrl = false) {
    KeyPress press{key, ctrl};
    press.repeat = repeat;
    runner.engine().Shared<Keyboard>().Press(press);
    runner.Step();
  }
  std::string Focused() const { return focus->ShownName(); }
  // Whether the frame drawn now covers a pixel (y down).
  bool Drawn(Vec2 pixel) {
    ui::test::RecordingBackend backend(1000, 2000);
    ui::DrawCanvases(ui::InterfaceRoots(runner.engine()), backend);
    for (const auto& t : backend.triangles)
      if (ui::test::Covers(t, pixel)) return true;
    return false;
  }
  Rect WorldRectOf(const char* path) {
    return ui::RectOf(*runner.engine().CurrentScene()->FindByName(path))->WorldRect();
  }

  ui::Button* top = nullptr;
  ui::Button* right = nullptr;
  ui::ScrollRect* list = nullptr;
  ui::RectTransform* panel = nullptr;
  KeyboardFocus* focus = nullptr;
  int rightClicks = 0;
};

TEST_F(KeyboardFocusTest, TheFirstArrowShowsTheRingAndArrowsSkipWhatCannotBePressed) {
  // The ring's middle line runs a little outside Top's right edge (x 300, 200 pixels from the top).
  const Vec2 onRing{300 + (FocusRing::kGap + FocusRing::kHalo + FocusRing::kWidth / 2) * 0.98f, 200};
  EXPECT_EQ(Focused(), "");
  EXPECT_FALSE(Drawn(onRing));
  Key(KeyCode::Right);
  EXPECT_EQ(Focused(), "Top");  // first in reading order; the key only shows the ring
  EXPECT_TRUE(Drawn(onRing));
  EXPECT_FALSE(Drawn({350, 200}));  // a thin ring, not a panel
  Key(KeyCode::Right);
  EXPECT_EQ(Focused(), "Right");  // past the disabled button; the hidden one is not there
  Key(KeyCode::Right);
  EXPECT_EQ(Focused(), "Right");  // the edge: it stays
  Key(KeyCode::Tab);
  EXPECT_EQ(Focused(), "Row0");   // reading order
  Key(KeyCode::Tab);
  EXPECT_EQ(Focused(), "Row1");
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressOnceAndLeaveHeldAndControlKeysAlone) {
  Key(KeyCode::Down);
  Key(KeyCode::Right);
  ASSERT_EQ(Focused(), "Right");
  Key(KeyCode::Enter);
  EXPECT_EQ(rightClicks, 1);
  Key(KeyCode::Enter, true);  // held: no repeat
  Key(KeyCode::Space, false, true);  // Control held: a shortcut's
  EXPECT_EQ(rightClicks, 1);
  Key(KeyCode::Space);
  EXPECT_EQ(rightClicks, 2);
}

TEST_F(KeyboardFocusTest, AListScrollsTheFocusedRowIntoItsWindow) {
  const Rect window = WorldRectOf("Canvas/List");
  Key(KeyCode::Down);
  for (int i = 0; i < 5; ++i) Key(KeyCode::Tab);
  EXPECT_EQ(Focused(), "Row3");
  Rect row = WorldRectOf("Canvas/List/Content/Row3");
  EXPECT_GE(row.y, window.y - 0.5f);
  EXPECT_LE(row.y + row.height, window.y + window.height + 0.5f);
  Key(KeyCode::Down);
  EXPECT_EQ(Focused(), "Row4");
  row = WorldRectOf("Canvas/List/Content/Row4");
  EXPECT_NEAR(row.y, window.y, 21);  // the last row, at the bottom of the list: no room left below it
  Key(KeyCode::Up);
  Key(KeyCode::Up);
  Key(KeyCode::Up);
  Key(KeyCode::Up);
  EXPECT_EQ(Focused(), "Row0");
  EXPECT_NEAR(list->verticalNormalizedPosition(), 1, 1e-3f);  // back at the top
}

TEST_F(KeyboardFocusTest, OnlyTheTopmostPanelCountsAndClosingItBringsTheRingBack) {
  Key(KeyCode::Down);
  ASSERT_EQ(Focused(), "Top");
  Key(KeyCode::Enter);  // opens the panel: the ring goes to its button by itself
  EXPECT_EQ(Focused(), "PanelOk");
  Key(KeyCode::Up);
  Key(KeyCode::Left);
  EXPECT_EQ(Focused(), "PanelOk");  // nothing under the panel is reachable
  Key(KeyCode::Enter);  // shuts it
  EXPECT_EQ(Focused(), "Top");
}

TEST_F(KeyboardFocusTest, WhileAnotherScreenTakesTheKeysTheFocusStandsAside) {
  bool aside = false;
  focus->standsAside = [&aside] { return aside; };
  Key(KeyCode::Down);
  Key(KeyCode::Right);
  ASSERT_EQ(Focused(), "Right");
  aside = true;
  runner.Step();
  EXPECT_EQ(Focused(), "");
  Key(KeyCode::Enter);
  Key(KeyCode::Left);
  EXPECT_EQ(rightClicks, 0);
  aside = false;
  runner.Step();
  EXPECT_EQ(Focused(), "Right");  // where it was: the keys above went to the other screen
}

TEST_F(KeyboardFocusTest, ATouchHidesTheRingAndTheNextArrowShowsItWhereItWas) {
  Key(KeyCode::Down);
  Key(KeyCode::Right);
  ASSERT_EQ(Focused(), "Right");
  runner.Press({10, 10});
  runner.Step();
  runner.Release({10, 10});
  runner.Step();
  EXPECT_EQ(Focused(), "");
  Key(KeyCode::Left);
  EXPECT_EQ(Focused(), "Right");
}

TEST_F(KeyboardFocusTest, ASourcesTargetsTakePartFromItsPreferredOne) {
  FakeDots dots;
  focus->sources.push_back(&dots);
  Key(KeyCode::Down);
  EXPECT_EQ(Focused(), "Dot:1");  // the source's preferred target starts
  Key(KeyCode::Left);
  EXPECT_EQ(Focused(), "Dot:0");  // to the other dot first
  Key(KeyCode::Enter);
  EXPECT_EQ(dots.activated, std::vector<std::string>{"0"});
  Key(KeyCode::Up);
  EXPECT_EQ(Focused(), "Row4");  // no dot above: the controls
  focus->sources.clear();
}

}  // namespace
}  // namespace onestroke
