// The popup framework: open and close order, stacking, look-ups by name and kind, creation from
// templates, start-up, the back key's topmost popup, and the shared button behaviours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/HeadlessRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "screens/popups/ButtonTemplate.h"
#include "screens/popups/PopupEvent.h"
#include "screens/popups/PopupManager.h"

namespace onestroke {
namespace {

// Records the order of its hooks and events; `refreshes` counts the work done after the base Open.
class RecordingPopup : public ComponentOf<RecordingPopup, Popup> {
 public:
  // Popups given the same vector write into one list, so the order across popups can be compared
  // too. When it is null, nothing is recorded.
  std::vector<std::string>* trace = nullptr;
  int refreshes = 0;
  // The count goes up on each call, even when the base Open finds the popup already showing and
  // raises nothing. That lets a test tell a repeated refresh from a repeated opening.
  void Open() override {
    Popup::Open();
    ++refreshes;
  }
  void Init() override { Note("Init"); }

 protected:
  void OnOpen() override { Note("OnOpen"); }
  void OnClose() override { Note("OnClose"); }

 private:
  // Entries read like "A.OnOpen", the same form the fixture's event subscriptions use, so hooks
  // and events can be compared in one sequence.
  void Note(const char* what) {
    if (trace) trace->push_back(entity().name + "." + what);
  }
};

// A second kind of popup that is not put in the layer, so a look-up by this kind has nothing to
// find.
class OtherPopup : public ComponentOf<OtherPopup, Popup> {};

class PopupFrameworkTest : public ::testing::Test {
 protected:
  // A layer with popups A and B (and a child without a Popup); the manager wakes when `Start` runs.
  void SetUp() override {
    runner.engine().RegisterScene(0, [this](Scene& scene) { root = &scene.Root(); });
    runner.engine().LoadScene(0);
    runner.Step();
    layer = root->CreateChild("Layer");
    // The layer stays inactive while it is filled, so the manager can be given its relay, and a
    // test can set a default popup or subscribe, before start-up runs.
    layer->SetActive(false);
    a = AddPopup("A");
    layer->CreateChild("NotAPopup");
    b = AddPopup("B");
    manager = layer->AddComponent<PopupManager>();
    manager->popupEvent = &popupEvent;
  }
  // A null parent means the layer. The subscriptions keep the `name` pointer rather than a copy of
  // the text, so it must stay valid as long as the popup can raise events; string literals do.
  RecordingPopup* AddPopup(const char* name, Entity* parent = nullptr) {
    Entity* e = (parent ? parent : layer)->CreateChild(name);
    auto* popup = e->AddComponent<RecordingPopup>();
    popup->trace = &trace;
    popup->EventOnOpen.Subscribe([this, name] { trace.push_back(std::string(name) + ".EventOnOpen"); });
    popup->onOpen.Subscribe([this, name] { trace.push_back(std::string(name) + ".onOpen"); });
    popup->EventOnClose.Subscribe([this, name] { trace.push_back(std::string(name) + ".EventOnClose"); });
    popup->onClose.Subscribe([this, name] { trace.push_back(std::string(name) + ".onClose"); });
    return popup;
  }
  // Waking the layer runs each popup's Init and the start-up closing. Clearing the trace
  // afterwards leaves a test with only the entries it causes itself. A test about start-up
  // activates the layer directly instead.
  void Start() {
    layer->SetActive(true);
    trace.clear();
  }
  std::vector<std::string> Showing() const {
    std::vector<std::string> names;
    for (Popup* p : manager->ShowingBottomToTop()) names.push_back(p->entity().name);
    return names;
  }

  HeadlessRunner runner;
  PopupEvent popupEvent;
  Entity* root = nullptr;
  Entity* layer = nullptr;
  RecordingPopup* a = nullptr;
  RecordingPopup* b = nullptr;
  PopupManager* manager = nullptr;
  std::vector<std::string> trace;
};

TEST_F(PopupFrameworkTest, InitialisationRegistersTheLayersPopupsClosesThemAndOpensOnlyTheDefault) {
  int refreshed = 0;
  // Subscribed before the layer wakes, because the event is raised during start-up and a later
  // subscriber would count 0.
  manager->refreshUiScreenModeEvent.Subscribe([&] { ++refreshed; });
  manager->defaultPopup = b;
  layer->SetActive(true);
  ASSERT_EQ(manager->Popups().size(), 2u);  // the child without a Popup is skipped
  EXPECT_EQ(Showing(), std::vector<std::string>{"B"});
  EXPECT_EQ(trace.front(), "A.Init");
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(popupEvent.popupManager, manager);
}

TEST_F(PopupFrameworkTest, WithoutADefaultNothingShowsAfterStartUp) {
  Start();
  EXPECT_TRUE(Showing().empty());
}

TEST_F(PopupFrameworkTest, OpenAndCloseRunHooksAndEventsInOrderOnce) {
  Start();
  int changes = 0;
  manager->OnPopupShowChanged.Subscribe([&] { ++changes; });
  a->Open();
  a->Close();
  a->Close();  // closed already: nothing
  // Each change runs the popup's own hook first, then the two events in a fixed order. One opening
  // and one closing give six entries; the second Close adds none and leaves the change count at 2.
  EXPECT_EQ(trace, (std::vector<std::string>{"A.OnOpen", "A.EventOnOpen", "A.onOpen", "A.OnClose", "A.EventOnClose",
                                             "A.onClose"}));
  EXPECT_EQ(changes, 2);
}

TEST_F(PopupFrameworkTest, ReopeningAShowingPopupRaisesNothingAndKeepsItsPlaceButItsRefreshRuns) {
  Start();
  a->Open();
  b->Open();
  EXPECT_EQ(Showing(), (std::vector<std::string>{"A", "B"}));  // the later one on top
  trace.clear();
  a->Open();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(Showing(), (std::vector<std::string>{"A", "B"}));
  // Both calls on A count: the first opened it, the second only refreshed it. Opening B in between
  // does not touch A's counter.
  EXPECT_EQ(a->refreshes, 2);
}

TEST_F(PopupFrameworkTest, ShowRequestsFindThePopupByExactNameAndNeverMakeOne) {
  Start();
  Entity templates("Templates");
  // This entity lies outside the layer and only shares its name with popup A. The look-up returns
  // the layer's popup, not the entity passed in.
  Entity* existing = templates.CreateChild("A");
  popupEvent.ShowPopup(*existing);
  EXPECT_EQ(Showing(), std::vector<std::string>{"A"});
  EXPECT_EQ(manager->GetPopup(*existing), a);

  LogCapture log;
  Entity* lowerCase = templates.CreateChild("a");  // names compare case-sensitively
  // Even with a popup component of its own, the template is not returned or registered, since only
  // the layer's names count.
  lowerCase->AddComponent<OtherPopup>();
  EXPECT_EQ(manager->GetPopup(*lowerCase), nullptr);
  Entity bare("Bare");
  popupEvent.ShowPopup(bare);
  EXPECT_EQ(manager->Popups().size(), 2u);  // nothing made from a request
  EXPECT_EQ(Showing(), std::vector<std::string>{"A"});
  EXPECT_TRUE(log.Contains("No popup in the layer is named a"));
  EXPECT_TRUE(log.Contains("No popup in the layer is named Bare"));
}

TEST_F(PopupFrameworkTest, LookUpByKindLogsTheKindWhenThereIsNone) {
  Start();
  // A and B are both of this kind; the one registered first is returned.
  EXPECT_EQ(manager->GetPopup<RecordingPopup>(), a);
  LogCapture log;
  EXPECT_EQ(manager->GetPopup<OtherPopup>(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot Find PopupOtherPopup"));
  EXPECT_EQ(manager->Popups().size(), 2u);  // never created
}

TEST_F(PopupFrameworkTest, TheBackKeyClosesTheTopmostPopupOnly) {
  Start();
  // Opened in the reverse of their registration order, so closing A first shows that the stack
  // follows opening order.
  b->Open();
  a->Open();
  EXPECT_TRUE(manager->CloseTopmost());
  EXPECT_EQ(Showing(), std::vector<std::string>{"B"});  // closing never reopens another
  EXPECT_TRUE(manager->CloseTopmost());
  EXPECT_FALSE(manager->CloseTopmost());
}

TEST_F(PopupFrameworkTest, AGoneManagerIsNoLongerRecordedInTheRelay) {
  Start();
  // From here on the fixture's pointers into the layer, `manager` included, must not be used; only
  // the relay is checked.
  layer->Destroy();
  runner.Step();
  EXPECT_EQ(popupEvent.popupManager, nullptr);
  // Named like a popup the layer had, so the name alone cannot explain why nothing is found.
  Entity view("A");
  popupEvent.ClosePopup(view);  // logs, does not touch the gone layer
  popupEvent.ShowPopup(view);
}

// Buttons: the press sound and the press-scale animation, shared by many buttons.
class ButtonTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runner.engine().RegisterScene(0, [this](Scene& scene) { root = &scene.Root(); });
    runner.engine().LoadScene(0);
    runner.Step();
    sound.playSoundEvent.Subscribe([this] { ++sounds; });
    // Keys are time in seconds and scale factor: from 1 at the start to 0.5 at 0.1. Running for
    // 0.2 therefore passes the end, and the scale holds at 0.5.
    scale.curve.keys = {{0, 1}, {0.1f, 0.5f}};
  }
  ButtonTemplateHelper* MakeButton(const char* name, bool withSelectable = true) {
    Entity* e = root->CreateChild(name);
    if (withSelectable) e->AddComponent<ui::Button>();
    auto* helper = e->AddComponent<ButtonTemplateHelper>();
    // Each helper points at the same two assets, so anything an asset keeps per press has to be
    // kept per button.
    helper->elements = {&sound, &scale};
    return helper;
  }

  // The assets outlive the runner, whose scene's buttons point at them.
  PlaySoundButtonTemplate sound;
  ScaleAnimButtonTemplate scale;
  int sounds = 0;
  HeadlessRunner runner;
  Entity* root = nullptr;
};

TEST_F(ButtonTemplateTest, AnInteractablePressSoundsAndScalesAlongTheCurveAndTheReleaseRestores) {
  ButtonTemplateHelper* button = MakeButton("Play");
  button->TriggerOnPointDown();
  runner.RunFor(0.2);
  EXPECT_EQ(sounds, 1);
  EXPECT_FLOAT_EQ(button->entity().transform.localScale.x, 0.5f);
  button->TriggerOnPointUp();
  EXPECT_FLOAT_EQ(button->entity().transform.localScale.x, 1);
}

TEST_F(ButtonTemplateTest, ANonInteractableButtonNeitherSoundsNorScales) {
  ButtonTemplateHelper* button = MakeButton("Play");
  // With no control to hold the state, a helper made without a selectable would ignore this; here
  // the button has one, so the press is refused.
  button->SetInteractable(false);
  button->TriggerOnPointDown();
  runner.RunFor(0.2);
  EXPECT_EQ(sounds, 0);
  EXPECT_FLOAT_EQ(button->entity().transform.localScale.x, 1);
}

TEST_F(ButtonTemplateTest, AButtonWithoutASelectableControlCountsAsInteractable) {
  ButtonTemplateHelper* button = MakeButton("Plain", false);
  EXPECT_TRUE(button->Interactable());
  button->SetInteractable(false);  // ignored
  button->TriggerOnPointDown();
  EXPECT_EQ(sounds, 1);
}

TEST_F(ButtonTemplateTest, WithoutResetOnReleaseTheAnimationRunsToItsEnd) {
  scale.resetWhenPointerUp = false;
  ButtonTemplateHelper* button = MakeButton("Play");
  button->TriggerOnPointDown();
  runner.Step();
  // Released after a single step, with the animation still under way. With the reset on, this
  // would bring the scale back to 1.
  button->TriggerOnPointUp();
  runner.RunFor(0.2);
  EXPECT_FLOAT_EQ(button->entity().transform.localScale.x, 0.5f);
}

// One asset serves both buttons: each keeps its own resting scale, and one's release leaves the
// other's animation alone.
TEST_F(ButtonTemplateTest, ButtonsSharingTheAssetKeepTheirOwnRestingScaleAndAnimation) {
  ButtonTemplateHelper* small = MakeButton("Small");
  ButtonTemplateHelper* big = MakeButton("Big");
  // Set before the press, so 2 is the resting scale the curve multiplies and the release returns
  // to.
  big->entity().transform.localScale = {2, 2};
  small->TriggerOnPointDown();
  big->TriggerOnPointDown();
  runner.Step(2);
  small->TriggerOnPointUp();
  runner.RunFor(0.2);
  // Still 1 after another 0.2 seconds: the release also stopped the small button's animation,
  // which would otherwise have carried it on to 0.5.
  EXPECT_FLOAT_EQ(small->entity().transform.localScale.x, 1);
  EXPECT_FLOAT_EQ(big->entity().transform.localScale.x, 1);  // 2 x 0.5: its own animation ran to the end
  big->TriggerOnPointUp();
  EXPECT_FLOAT_EQ(big->entity().transform.localScale.x, 2);
}

}  // namespace
}  // namespace onestroke
