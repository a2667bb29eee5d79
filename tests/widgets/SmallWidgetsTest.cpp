// Toasts, the switch, formatted labels, screen-fit views, the loading indicator and the static helpers.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestSupport.h"
#include "widgets/common/MyUtil.h"
#include "widgets/common/ScreenFitViews.h"
#include "widgets/common/SwitchView.h"
#include "widgets/common/TextFormatView.h"
#include "widgets/toast/ToastView.h"

namespace onestroke {
namespace {

// Runs small widgets headlessly and checks what they show. The fixture builds a scene from each
// test's function. The test then steps the runner's clock and reads the widgets through raw
// pointers kept from that function. SwitchTest adds a ready-wired switch bound to the shared flag.
// The plain TEST cases need no scene: they call views and static helpers directly.
class WidgetsTest : public ::testing::Test {
 protected:
  // Builds `build` into a fresh scene and runs its first frame.
  void Scene(std::function<void(Entity&)> build) {
    runner.engine().RegisterScene(0, [build](onestroke::Scene& s) { build(s.Root()); });
    runner.engine().LoadScene(0);
    // Tests use the pointers set inside `build` as soon as Scene returns, so the scene must be
    // built and started by then.
    runner.Step();
  }
  test::TestRuntime runtime;
  // What the scenes point to, declared before the runner so that the scenes go first.
  ToastEvent channel;
  MemoryValue<bool> flag;
  HeadlessRunner runner;
};

TEST(TextFormatView, FillsNumberedPlaceholdersInOrder) {
  const struct {
    const char* format;
    std::vector<std::string> inputs;
    const char* shown;
  } cases[] = {
      {"{0}/{1}", {"5", "120"}, "5/120"},
      {"{0} and {0}", {"x"}, "x and x"},
      {"{0}!", {"{1}", "b"}, "b!"},  // an input holding a later placeholder is substituted again
      {"{1} left", {"a"}, "{1} left"},
  };
  for (const auto& c : cases) {
    // A new view for each case, so that inputs from one row cannot fill placeholders of the next.
    TextFormatView view;
    view.format = c.format;
    view.SetString(c.inputs);
    EXPECT_EQ(view.Shown(), c.shown) << c.format;
  }
  TextFormatView view;
  view.format = "{0} pts";
  view.SetFormat("[{0}]");  // no inputs yet: nothing shown
  EXPECT_EQ(view.Shown(), "");
  // The input is kept by the view: the SetFormat that follows renders "<7>" without being given
  // the 7 again.
  view.SetAString("7");
  view.SetFormat("<{0}>");
  EXPECT_EQ(view.Shown(), "<7>");
}

TEST(MyUtil, StoredFlagsDensityAndAlphaVariants) {
  test::TestRuntime runtime;
  EXPECT_FALSE(MyUtil::IsBoolPrefs("flag"));
  MyUtil::SaveBoolPrefs("flag", true);
  EXPECT_TRUE(MyUtil::IsBoolPrefs("flag"));
  EXPECT_EQ(runtime.prefs().GetInt("flag"), 1);
  runtime.device().networkReachable = false;
  EXPECT_FALSE(MyUtil::internetConnected());

  // At 320 dots per inch one dp is 320 / 160 = 2 pixels, so 10 dp give 20 pixels and back.
  Screen::Set({1000, 2000, 320, 1, {0, 0, 1000, 2000}});
  EXPECT_FLOAT_EQ(MyUtil::dpToPixel(10), 20);
  EXPECT_FLOAT_EQ(MyUtil::pixelToDp(20), 10);

  const Color c{0.2f, 0.4f, 0.6f, 0.5f};
  // The flag alone picks the alpha, 0 for true and 1 for false; the colour's own 0.5 is dropped
  // both times.
  EXPECT_EQ(MyColorUtil::ColorAlpha(c, true), Color(0.2f, 0.4f, 0.6f, 0));
  EXPECT_EQ(MyColorUtil::ColorAlpha(c, false), Color(0.2f, 0.4f, 0.6f, 1));
}

// The clock runs to 0.5 s, 1.1 s and 1.6 s. With a show time of 1 s, "one" and "two" end at 1.0 s,
// and "three", raised at 0.5 s, ends at 1.5 s.
TEST_F(WidgetsTest, ToastsRaisedTogetherHideEachOnItsOwnTimer) {
  ToastView* view = nullptr;
  Scene([&](Entity& root) {
    Entity* templ = root.CreateChild("Toast");
    templ->transform.localPosition = {0, 40};
    auto* message = templ->AddComponent<ToastMessageView>();
    message->textView = templ->AddComponent<ui::Text>();
    message->showTime = 1;
    // The template is itself a child of the root, so it has to be inactive or shown() would list
    // it as a toast.
    templ->SetActive(false);
    view = root.AddComponent<ToastView>();
    view->messageTemplate = message;
    auto* controller = root.AddComponent<ToastController>();
    controller->toastEvent = &channel;
    controller->toastView = view;
  });
  auto shown = [&] {
    std::vector<std::string> texts;
    for (const auto& child : runner.engine().CurrentScene()->Root().Children())
      if (child->activeSelf())
        if (auto* m = child->GetComponent<ToastMessageView>()) texts.push_back(m->textView->text);
    return texts;
  };
  channel.InvokeEventShowToast("one");
  channel.InvokeEventShowToast("two");
  // No step runs between raising and checking, so a toast must be visible as soon as its event is
  // invoked.
  EXPECT_EQ(shown(), (std::vector<std::string>{"one", "two"}));
  runner.RunFor(0.5);
  channel.InvokeEventShowToast("three");
  runner.RunFor(0.6);
  EXPECT_EQ(shown(), (std::vector<std::string>{"three"}));
  runner.RunFor(0.5);
  EXPECT_TRUE(shown().empty());
}

class SwitchTest : public WidgetsTest {
 protected:
  void SetUp() override {
    Scene([&](Entity& root) {
      Entity* e = root.CreateChild("Switch");
      // Kept inactive until every field is set, because the switch reads its flag and positions on
      // activation.
      e->SetActive(false);
      sw = e->AddComponent<SwitchView>();
      sw->boolObject = &flag;
      sw->dotSwitch = e->CreateChild("Knob")->AddComponent<ui::RectTransform>();
      sw->PosLeft = {-10, 0};
      sw->PosRight = {10, 0};
      sw->totalTimeAnimSwitch = 0.2f;
    });
    sw->entity().SetActive(true);
  }
  float Knob() const { return sw->dotSwitch->anchoredPosition.x; }
  SwitchView* sw = nullptr;
};

TEST_F(SwitchTest, SlidesToANewValueAndRestartsFromItsStartWhenToggledAgain) {
  EXPECT_EQ(Knob(), -10);
  int done = 0;
  sw->switchDoneEvent.Subscribe([&] { ++done; });
  sw->TriggerSwitch();
  // Six steps cover about 0.1 s of the 0.2 s slide from -10 to 10. One step moves the knob by
  // about 1.7, which the tolerance of 2.5 allows for.
  runner.Step(6);  // half the slide
  EXPECT_NEAR(Knob(), 0, 2.5f);
  sw->TriggerSwitch();  // back to off: the knob jumps to the on end it now leaves, one step along
  EXPECT_NEAR(Knob(), 10, 2);
  runner.RunFor(0.3);
  EXPECT_EQ(Knob(), -10);
  // One event for each toggle, even though the second toggle cut the first slide short.
  EXPECT_EQ(done, 2);
}

TEST_F(SwitchTest, ActivatingAfterAChangeSnapsWithoutASlide) {
  sw->entity().SetActive(false);
  flag.SetValue(true);
  sw->entity().SetActive(true);
  // Checked without a step in between, so the knob must reach its end during activation itself.
  EXPECT_EQ(Knob(), 10);
}

TEST_F(SwitchTest, WithoutItsFlagItWarnsAndDoesNothing) {
  LogCapture log;
  sw->entity().SetActive(false);
  sw->boolObject = nullptr;
  sw->entity().SetActive(true);
  sw->TriggerSwitch();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Bool Object = null! Cannot Update View In SwitchView"));
  EXPECT_EQ(Knob(), -10);
}

TEST_F(WidgetsTest, LoadingIndicatorHidesItselfAfterItsTimeOut) {
  LoadingView* loading = nullptr;
  Scene([&](Entity& root) {
    Entity* e = root.CreateChild("Loading");
    loading = e->AddComponent<LoadingView>();
    loading->rectComponent = e->CreateChild("Spinner");
  });
  int hidden = 0;
  loading->LoadingEventHide.Subscribe([&] { ++hidden; });
  loading->SetLoading(true);
  runner.RunFor(1);
  // The spinner turns about 200 degrees a second, and the tolerance of 4 leaves room for roughly
  // one frame.
  EXPECT_NEAR(loading->rectComponent->transform.localRotation, -200, 4);  // clockwise
  runner.RunFor(6.1);
  EXPECT_FALSE(loading->entity().activeSelf());
  EXPECT_EQ(hidden, 1);
}

TEST_F(WidgetsTest, ScreenFitViewsFollowTheScreen) {
  Screen::Set({1536, 2048, 160, 1, {0, 0, 1536, 2048}});
  EXPECT_TRUE(ResponsiveHandleCanvas::isIpadTablet());
  Screen::Set({1080, 1920, 160, 1, {0, 60, 1080, 1780}});
  EXPECT_FALSE(ResponsiveHandleCanvas::isIpadTablet());

  ui::RectTransform* rect = nullptr;
  SafeAreaView* safe = nullptr;
  Scene([&](Entity& root) {
    Entity* e = root.CreateChild("Safe");
    rect = e->AddComponent<ui::RectTransform>();
    safe = e->AddComponent<SafeAreaView>();
  });
  // The safe area starts at 60 and is 1780 high, so it ends at 1840; the anchors are these edges
  // as fractions of the height of 1920.
  EXPECT_FLOAT_EQ(rect->anchorMin.y, 60.f / 1920);
  EXPECT_FLOAT_EQ(rect->anchorMax.y, 1840.f / 1920);
  // Overwritten by hand as a marker: if the view applied the area again, the anchor would go back
  // to 60 / 1920.
  rect->anchorMin = {0, 0};
  Screen::Set({1080, 1920, 160, 1, {0, 60, 1080, 1780.005f}});  // less than 0.01 pixels: untouched
  runner.Step();
  EXPECT_EQ(rect->anchorMin.y, 0);
}

}  // namespace
}  // namespace onestroke
