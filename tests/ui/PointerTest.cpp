// Hit testing over the interface, button presses and clicks, and the touches' over-interface flag.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace onestroke::ui::test {
namespace {

// Records the touches of each frame as the game's components see them.
class TouchRecorder : public ComponentOf<TouchRecorder> {
 public:
  // Nothing clears this, so it holds the touches of every frame stepped since the component was
  // added.
  std::vector<Touch> seen;
  void Update(float) override {
    for (const Touch& t : engine()->Touches().Touches()) seen.push_back(t);
  }
};

class PointerTest : public CanvasTest {
 protected:
  // A 200 x 100 picture at `offset` from the canvas's centre (screen centre (500, 1000)).
  Image* Picture(Entity& parent, const std::string& name, Vec2 offset = {}) {
    return Element(parent, name, {200, 100}, offset)->entity().AddComponent<Image>();
  }
  struct Counts {
    int down = 0, up = 0, click = 0;
  };
  // The handlers hold a reference to the caller's counts, so that object must outlive any event
  // the button can still raise. It also means assigning fresh counts resets them without
  // subscribing again.
  Button* CountingButton(Entity& parent, const std::string& name, Counts& counts, Vec2 offset = {}) {
    Image* image = Picture(parent, name, offset);
    auto* button = image->entity().AddComponent<Button>();
    button->onPointerDown.Subscribe([&counts] { ++counts.down; });
    button->onPointerUp.Subscribe([&counts] { ++counts.up; });
    button->onClick.Subscribe([&counts] { ++counts.click; });
    return button;
  }
  // Press and release fall in separate frames, so the button sees a held press in between.
  void Tap(Vec2 press, Vec2 release) {
    runner.Press(press);
    runner.Step();
    runner.Release(release);
    runner.Step();
  }
  Entity* HitAt(Vec2 p) { return canvas->Raycast(p); }
};

TEST_F(PointerTest, TopmostActiveTargetCatchesThePointer) {
  // Covers x 400..600 and y 950..1050; the later sibling covers x 500..700 and lies on top. That
  // is why (450, 1060) hits nothing.
  Image* below = Picture(canvasEntity(), "Below");
  Image* above = Picture(canvasEntity(), "Above", {100, 0});  // overlaps x 500..600
  const Vec2 overlap{550, 1000};
  EXPECT_EQ(HitAt(overlap), &above->entity());
  EXPECT_EQ(HitAt({450, 1000}), &below->entity());
  EXPECT_EQ(HitAt({450, 1060}), nullptr);

  // Each way of letting the pointer through is undone before the next is tried, so each is proved
  // on its own.
  above->raycastTarget = false;
  EXPECT_EQ(HitAt(overlap), &below->entity());
  above->raycastTarget = true;
  above->entity().SetActive(false);
  EXPECT_EQ(HitAt(overlap), &below->entity());
  above->entity().SetActive(true);
  above->entity().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(HitAt(overlap), &below->entity());

  // A label on top does not hide what is under it; a child beats its parent.
  Text* label = Element(below->entity(), "Label", {200, 100})->entity().AddComponent<Text>();
  // The label covers the same area but has not been made a raycast target, so the picture beneath
  // still answers.
  EXPECT_EQ(HitAt({450, 1000}), &below->entity());
  label->raycastTarget = true;
  EXPECT_EQ(HitAt({450, 1000}), &label->entity());
}

TEST_F(PointerTest, MasksHideTheirChildrenOutsideTheMask) {
  RectTransform* mask = Element(canvasEntity(), "Mask", {100, 100});
  mask->entity().AddComponent<RectMask>();
  Image* wide = Picture(mask->entity(), "Wide");
  EXPECT_EQ(HitAt({500, 1000}), &wide->entity());
  // x 590 lies inside the picture (400..600) but outside the mask (450..550).
  EXPECT_EQ(HitAt({590, 1000}), nullptr);
}

TEST_F(PointerTest, HigherSortingOrderCanvasIsAskedFirst) {
  Image* back = Picture(canvasEntity(), "Back");
  // Created beside the first canvas, under the same parent, so that the single root below leads to
  // both.
  Entity* overlayEntity = canvasEntity().Parent()->CreateChild("Overlay");
  auto* overlay = overlayEntity->AddComponent<Canvas>();
  Image* front = Picture(*overlayEntity, "Front");
  Entity* roots[] = {canvasEntity().Parent()};
  EXPECT_EQ(RaycastInterface(roots, {500, 1000}), &front->entity());  // same order: the later canvas
  overlay->sortingOrder = -1;
  EXPECT_EQ(RaycastInterface(roots, {500, 1000}), &back->entity());
  // The last canvas drawn is the topmost one, and so the one the raycast favours.
  EXPECT_EQ(CanvasesInDrawOrder(roots).back(), canvas);
}

TEST_F(PointerTest, ClickNeedsDownAndUpOnTheSameInteractableButton) {
  Counts counts;
  Button* button = CountingButton(canvasEntity(), "Button", counts);
  const Vec2 on{500, 1000}, off{500, 1500};
  // A button that took the press also gets the release when the finger lifts elsewhere, but a
  // click needs both on the button. In "on, off" the release is at y 1500, far above the button's
  // 950..1050, giving 1 down, 1 up and 0 clicks.
  struct Case {
    const char* name;
    Vec2 press, release;
    bool interactable, groupInteractable;
    int down, up, click;
  } cases[] = {
      {"on, on", on, on, true, true, 1, 1, 1},
      {"on, off", on, off, true, true, 1, 1, 0},
      {"off, on", off, on, true, true, 0, 0, 0},
      {"not interactable", on, on, false, true, 0, 0, 0},
      {"group not interactable", on, on, true, false, 0, 0, 0},
  };
  // The group sits on the canvas, an ancestor of the button, so switching it off must disable the
  // button while the button's own flag stays true.
  auto* group = canvasEntity().AddComponent<CanvasGroup>();
  for (const Case& c : cases) {
    counts = {};
    button->interactable = c.interactable;
    group->interactable = c.groupInteractable;
    Tap(c.press, c.release);
    EXPECT_EQ(counts.down, c.down) << c.name;
    EXPECT_EQ(counts.up, c.up) << c.name;
    EXPECT_EQ(counts.click, c.click) << c.name;
  }
}

TEST_F(PointerTest, TapWithinOneFrameClicksAndChildrenPassPressesToTheirButton) {
  Counts counts;
  Button* button = CountingButton(canvasEntity(), "Button", counts);
  // The icon has the button's size and lies on top, so the press hits the icon and has to be
  // passed up to the button.
  Picture(button->entity(), "Icon");
  runner.Press({500, 1000});
  runner.Release({500, 1000});
  // One step handles both events; a press that was only sampled at the end of the frame would be
  // missed.
  runner.Step();
  EXPECT_EQ(counts.click, 1);
}

TEST_F(PointerTest, ButtonThatBecomesInteractableDuringThePressDoesNotClick) {
  Counts counts;
  Button* button = CountingButton(canvasEntity(), "Button", counts);
  // The press is refused here, so the later release has no press to complete, even though the
  // button is interactable by then.
  button->interactable = false;
  runner.Press({500, 1000});
  runner.Step();
  button->interactable = true;
  runner.Release({500, 1000});
  runner.Step();
  EXPECT_EQ(counts.click, 0);
}

TEST_F(PointerTest, PressTintsTheTargetGraphicAndDeactivationEndsThePress) {
  Counts counts;
  Button* button = CountingButton(canvasEntity(), "Button", counts);
  button->pressedScale = 0.9f;
  // No target graphic is set, so the tint is expected on the button's own image.
  Graphic* graphic = button->entity().GetComponent<Graphic>();
  runner.Press({500, 1000});
  runner.Step();
  EXPECT_EQ(graphic->tint, button->pressedColor);
  EXPECT_EQ(button->entity().transform.localScale, Vec2(0.9f, 0.9f));
  // The press ends and the scale returns inside SetActive; no frame runs before the checks.
  button->entity().SetActive(false);
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(button->entity().transform.localScale, Vec2(1, 1));
  // The finger is still down and over the button when it comes back, yet lifting it must not count
  // as a click.
  button->entity().SetActive(true);
  runner.Release({500, 1000});
  runner.Step();
  EXPECT_EQ(counts.click, 0);
  button->interactable = false;
  runner.Step();
  EXPECT_EQ(graphic->tint, button->disabledColor);
}

TEST_F(PointerTest, CopiesOfATemplateTintTheirOwnGraphic) {
  Counts counts;
  Button* original = CountingButton(canvasEntity(), "Tile", counts, {0, 300});
  Image* face = Picture(original->entity(), "Face");
  // The target is a child, so the clone has to redirect this pointer to its own child; a plain
  // copy would tint the original's face.
  original->targetGraphic = face;
  Entity* copy = original->entity().Clone();
  // Moves the copy to y 650..750, clear of the original at 1250..1350, so the press at y 700
  // reaches only the copy.
  RectOf(*copy)->anchoredPosition = {0, -300};
  Button* copied = copy->GetComponent<Button>();
  ASSERT_NE(copied->targetGraphic, face);
  EXPECT_EQ(&copied->targetGraphic->entity(), copy->Children()[0].get());
  runner.Press({500, 700});
  runner.Step();
  EXPECT_EQ(copied->targetGraphic->tint, copied->pressedColor);
  EXPECT_EQ(face->tint, original->normalColor);
}

TEST_F(PointerTest, DestroyedPressTargetIsForgotten) {
  Counts counts;
  Button* button = CountingButton(canvasEntity(), "Button", counts);
  runner.Press({500, 1000});
  runner.Step();
  // The button pointer must not be used from here on; the counts belong to the test and stay
  // readable.
  button->entity().Destroy();
  runner.Step();
  runner.Release({500, 1000});
  runner.Step();  // must not reach the destroyed button
  EXPECT_EQ(counts.click, 0);
}

TEST_F(PointerTest, TouchesKnowWhetherTheyAreOverTheInterface) {
  Picture(canvasEntity(), "Panel");
  auto* recorder = canvasEntity().Parent()->CreateChild("Recorder")->AddComponent<TouchRecorder>();
  // Finger 0 lands on the panel (y 950..1050) and finger 1 well below it.
  runner.Press({500, 1000}, 0);
  runner.Press({500, 100}, 1);
  runner.Step();
  // Without this the loop would pass even if no touch had been recorded.
  ASSERT_FALSE(recorder->seen.empty());
  for (const Touch& t : recorder->seen) EXPECT_EQ(t.overInterface, t.fingerId == 0) << t.fingerId;
}

}  // namespace
}  // namespace onestroke::ui::test
