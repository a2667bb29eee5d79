// The popups over the board: the out-of-hints offer's closing and next-hint line, the message popup's
// store, the share prompt's step, the direction guide's arrow and the in-game overlay.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/saved/ValuePorts.h"
#include "progress/triggers/AutoAddHintDaily.h"
#include "puzzle/session/GameViewInstance.h"
#include "screens/ingame/PopupAlertMessage.h"
#include "screens/ingame/PopupAskByHint.h"
#include "screens/ingame/PopupGuides.h"
#include "screens/ingame/PopupInGame.h"
#include "screens/ingame/PopupPrompts.h"
#include "support/TestSupport.h"
#include "widgets/common/TextFormatView.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {
namespace {

// Runs single popups in an empty scene, without the main screen. Each test adds a closed popup,
// points its fields at values and stores that the test itself owns, opens it and checks its text,
// events or stored values. The fields have to be set before Open, and those objects must outlive
// the popup's use of them. Time comes from the runtime's clock, which starts at 22:00 on 10 March
// 2026, and frames pass only when the runner steps.
class InGamePopupsTest : public ::testing::Test {
 protected:
  // The scene needs no content, but it has to be loaded before AddPopup can ask for its root.
  InGamePopupsTest() {
    runner.engine().RegisterScene(0, [](Scene&) {});
    runner.engine().LoadScene(0);
    runner.Step();
  }
  // A closed popup of kind T on its own view.
  template <class T>
  T* AddPopup(const char* name) {
    Entity* view = runner.engine().CurrentScene()->Root().CreateChild(name);
    view->AddComponent<ui::RectTransform>();
    // Switched off before the popup is added, so the popup starts closed and nothing tied to its
    // view becoming active has run. The overlay test relies on this.
    view->SetActive(false);
    return view->AddComponent<T>();
  }
  ui::Text* AddText(Popup& popup) {
    Entity* e = popup.entity().CreateChild("Text");
    e->AddComponent<ui::RectTransform>();
    return e->AddComponent<ui::Text>();
  }

  // Declared before the runner, so it is built first and destroyed last, and the engine has its
  // clock and preferences for its whole life.
  test::TestRuntime runtime{DateTime::Of(2026, 3, 10, 22, 0, 0)};
  HeadlessRunner runner;
};

TEST_F(InGamePopupsTest, OutOfHintsOfferClosesOnlyWhenTheCounterGoesAboveZero) {
  MemoryValue<int> hints{0};
  auto* popup = AddPopup<PopupAskByHint>("PopupAskByHint");
  popup->currentHint = &hints;
  popup->Open();
  hints.SetValue(0);
  EXPECT_TRUE(popup->Showing()) << "a change to 0 keeps it open";
  hints.SetValue(1);
  EXPECT_FALSE(popup->Showing());

  // Back to 0 before reopening, since the counter still holds 1 from the step above.
  hints.SetValue(0);
  popup->Open();
  popup->Close();
  hints.SetValue(2);  // closed: no longer watching
  // The counter already stands at 2 here. Only a change seen while open closes the offer, not the
  // value found on opening.
  popup->Open();
  EXPECT_TRUE(popup->Showing());
}

TEST_F(InGamePopupsTest, NextFreeHintIsTheNextStartUntilTodaysGiftWasOfferedThenTomorrow) {
  TextLocalizeStore& texts = TextLocalizeStore::Shared();
  const DateTime now = Runtime::Now();
  EXPECT_EQ(PopupAskByHint::NextHintText(now), texts.GetText("popups.nextHintNextStart")) << "first start ever";
  // The gift needs an earlier start on record. With this flag set but today's key missing, the
  // gift is still due at the next start.
  runtime.prefs().SetInt(AutoAddHintDaily::isOpenGameAtLeast2Times, 1);
  EXPECT_EQ(PopupAskByHint::NextHintText(now), texts.GetText("popups.nextHintNextStart")) << "today's still to come";
  // Today's key marks the gift as offered, so the text turns into a countdown to midnight: from
  // 22:00 that is 2:00:00.
  runtime.prefs().SetInt(AutoAddHintDaily::keyHintToDay(), 1);
  EXPECT_EQ(PopupAskByHint::NextHintText(now), FillPlaceholders(texts.GetText("popups.nextHintIn"), {"2:00:00"}));
  // From 23:58:01 to midnight is 1 minute 59 seconds. Minutes and seconds are padded to two
  // digits, hours are not.
  EXPECT_EQ(PopupAskByHint::NextHintText(DateTime::Of(2026, 3, 10, 23, 58, 1)),
            FillPlaceholders(texts.GetText("popups.nextHintIn"), {"0:01:59"}));

  MemoryValue<int> hints{0};
  auto* popup = AddPopup<PopupAskByHint>("PopupAskByHint");
  popup->currentHint = &hints;
  popup->txtNextHint = AddText(*popup);
  popup->Open();
  // The clock moves after opening, so the new text can only come from the popup's update in the
  // next frame.
  runtime.clock().Set(DateTime::Of(2026, 3, 10, 23, 0, 0));
  runner.Step();
  EXPECT_EQ(popup->txtNextHint->text, FillPlaceholders(texts.GetText("popups.nextHintIn"), {"1:00:00"}))
      << "the countdown follows the clock while open";
}

TEST_F(InGamePopupsTest, MessagePopupShowsTheDefaultUntilAnotherMessageIsStored) {
  AlertMessageStore store;
  TextLocalizeStore& texts = TextLocalizeStore::Shared();
  auto* popup = AddPopup<PopupAlertMessage>("PopupAlertMessage");
  popup->alertMessageStore = &store;
  popup->contentText = AddText(*popup);
  popup->defaultText = &texts.Get("popups.alertDefault");
  const std::string fallback = texts.GetText("popups.alertDefault");
  // Guards the comparisons below: if the lookup gave back the key itself, they could match without
  // any real message.
  ASSERT_NE(fallback, "popups.alertDefault");

  // The first opening starts from an empty store, the second from the default that the first one
  // stored; both must read the same.
  for (int open = 0; open < 2; ++open) {
    popup->Open();
    EXPECT_EQ(popup->contentText->text, fallback) << "open " << open;
    popup->Close();
  }
  EXPECT_EQ(store.message, fallback) << "the default is stored";

  store.setMessage("No connection");
  popup->Open();
  EXPECT_EQ(popup->contentText->text, "No connection");
  popup->Close();
  popup->OpenWith(texts.Get("common.noInternet"));
  EXPECT_EQ(popup->contentText->text, texts.GetText("common.noInternet"));
  EXPECT_EQ(store.message, "No connection") << "OpenWith leaves the store alone";
}

TEST_F(InGamePopupsTest, ClosingTheSharePromptMovesTheStepToTheNextFiftyWins) {
  const struct {
    // The expected step is the larger of step + 1 and wins / 50 + 1 in whole numbers. 120 wins at
    // step 0 give 3, skipping the steps already passed, while 49 wins at step 5 still move on to
    // 6.
    int wins, step, next;
  } cases[] = {{0, 0, 1}, {49, 5, 6}, {57, 1, 2}, {120, 0, 3}, {100, 2, 3}};
  for (const auto& c : cases) {
    MemoryValue<int> wins{c.wins}, step{c.step};
    auto* popup = AddPopup<PopupShareGamePickHint>("PopupShareGamePickHint");
    popup->winCount = &wins;
    popup->indexStepAskShareGamePickHint = &step;
    popup->Open();
    popup->closeTrigger();
    EXPECT_EQ(step.Value(), c.next) << c.wins << " wins, step " << c.step;
    EXPECT_FALSE(popup->Showing());
    // The popup points at this round's wins and step, so it is destroyed and a frame run before
    // they go out of scope.
    popup->entity().Destroy();
    runner.Step();
  }
}

TEST_F(InGamePopupsTest, DirectionArrowSlidesAtItsSpeedAndRestartsNearTheEnd) {
  auto* popup = AddPopup<PopupDirectionGuide>(kDirectionGuideKind);
  auto mark = [&](const char* name, Vec2 at) {
    auto* rect = popup->entity().CreateChild(name)->AddComponent<ui::RectTransform>();
    // Marks are given in world units and scaled to canvas units, so ArrowPosition can be compared
    // in units.
    rect->anchoredPosition = at * popup->canvasUnitsPerUnit;
    return rect;
  };
  popup->startPosTf = mark("Start", {0, 0});
  popup->startEndPosTf = mark("End", {1, 0});
  // Placed away from the start, so the check after Open proves that opening moves the arrow.
  popup->arrowTF = mark("Arrow", {0.7f, 0.3f});
  popup->Open();
  EXPECT_NEAR(popup->ArrowPosition().x, 0, 1e-4) << "each open starts at the start";
  EXPECT_NEAR(popup->ArrowPosition().y, 0, 1e-4);

  runner.RunFor(1.0, 0.1f);
  // Ten frames of 0.1 s at 0.3 units a second make 0.3; the tolerance is just over one frame's
  // travel of 0.03.
  EXPECT_NEAR(popup->ArrowPosition().x, 0.3f, 0.031f) << "0.3 units a second";
  float farthest = 0;
  bool restarted = false;
  // The restart is due after about 3 seconds in all, some 20 more frames, and the cap of 60 ends
  // the loop if it never comes. A backward move marks the restart, and the position before it is
  // the farthest reached.
  for (int frame = 0; frame < 60 && !restarted; ++frame) {
    const float before = popup->ArrowPosition().x;
    runner.Step(1, 0.1f);
    farthest = std::max(farthest, before);
    restarted = popup->ArrowPosition().x < before;
  }
  EXPECT_TRUE(restarted);
  EXPECT_GT(farthest, 0.89f);
  EXPECT_LT(farthest, 1.0f) << "back to the start once within 0.1 of the end, never reaching it";
  EXPECT_NEAR(popup->ArrowPosition().x, 0, 1e-4);
}

TEST_F(InGamePopupsTest, OverlayUndoesOnlyADrawnStepAndItsHandleForwardsOnceActive) {
  GameViewInstance session;
  // Both start far from the clock's date, so the values checked after the tap must have been
  // written by it.
  MemoryValue<DateTime> month{DateTime::Of(2024, 1, 1)}, day{DateTime::Of(2024, 1, 1)};
  PopupInGameInstance handle;
  int undos = 0, taps = 0;
  handle.dailyChallengeTapClick();  // nothing live yet: nothing happens

  auto* overlay = AddPopup<PopupInGame>("PopupInGame");
  overlay->popupInGameInstance = &handle;
  overlay->gameViewInstance = &session;
  overlay->currentChallengeMonth = &month;
  overlay->currentChallengeDay = &day;
  overlay->undoStepEvent.Subscribe([&] { ++undos; });
  overlay->dailyChallengeTapEvent.Subscribe([&] { ++taps; });
  overlay->undoStepClick();
  EXPECT_EQ(undos, 0) << "nothing drawn";
  EXPECT_EQ(handle.Instance, nullptr) << "recorded only once its view is active";

  overlay->Open();
  EXPECT_EQ(handle.Instance, overlay);
  // The handle passes the tap to the live overlay, which stores the month and day and raises its
  // event once.
  handle.dailyChallengeTapClick();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(month.Value().Year(), 2026);
  EXPECT_EQ(month.Value().Month(), 3);
  EXPECT_EQ(day.Value(), DateTime::Of(2026, 3, 10)) << "no day of March won yet: today";
  // The call now reaches the overlay, but nothing is drawn, so there is still no undo.
  handle.undoStepClick();
  EXPECT_EQ(undos, 0);

  overlay->entity().Destroy();  // before the handle it names goes
  // Once the overlay is gone the handle no longer names it, so later calls through the handle find
  // nothing live.
  runner.Step();
  EXPECT_EQ(handle.Instance, nullptr);
}

}  // namespace
}  // namespace onestroke
