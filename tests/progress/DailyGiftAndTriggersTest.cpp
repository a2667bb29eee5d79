// The daily hint gift, the win-count triggers and the delayed hook, on a headless engine.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/HeadlessRunner.h"
#include "progress/saved/ValuePorts.h"
#include "progress/triggers/ActionByWinCount.h"
#include "progress/triggers/AutoAddHintDaily.h"
#include "progress/triggers/DelayInvoke.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Drives three components through a headless scene and checks when their hooks fire: a hint gift
// tied to the calendar day, reports and rating requests tied to the win count, and a delayed
// callback. The gift and win-count components are bound on an inactive child first and activated
// afterwards. Clock, prefs and device state live in the fixture's runtime, so they carry over
// between components made within one test.
class TriggersTest : public ::testing::Test {
 protected:
  TriggersTest() {
    runner.engine().RegisterScene(0, [](Scene&) {});
    runner.engine().LoadScene(0);
    runner.Step();
  }
  // An inactive child of the scene: its components wake once bound and activated.
  Entity& Holder(const char* name) {
    Entity* e = runner.engine().CurrentScene()->Root().CreateChild(name);
    e->SetActive(false);
    return *e;
  }

  // One start of the game: a new gift component, its check one frame after it starts. True when the
  // gift hook was raised.
  bool StartWithHints(int hints) {
    hintCount.SetValue(hints);
    auto* gift = Holder("Gift").AddComponent<AutoAddHintDaily>();
    gift->currentHintCount = &hintCount;
    bool offered = false;
    gift->actionAddHintEvent.Subscribe([&offered] { offered = true; });
    gift->entity().SetActive(true);
    runner.Step(3);
    // Ends this start but leaves the prefs behind, so the next call counts as a later start. The
    // subscriber refers to a local, so the gift must not outlive this call.
    gift->entity().Destroy();
    runner.Step();
    return offered;
  }

  test::TestRuntime runtime{DateTime::Of(2025, 8, 7, 9, 30, 0)};
  MemoryValue<int> hintCount{0};
  HeadlessRunner runner;
};

TEST_F(TriggersTest, TheGiftComesOnceADayFromTheSecondStartWhileBelowTheLimit) {
  EXPECT_EQ(AutoAddHintDaily::keyHintToDay(), "hint_day_070825");
  EXPECT_FALSE(StartWithHints(0)) << "the very first start gives nothing";
  EXPECT_EQ(runtime.prefs().GetInt("isOpenGameAtLeast2Times"), 1);
  EXPECT_EQ(runtime.prefs().GetInt("hint_day_070825"), 0);

  EXPECT_TRUE(StartWithHints(2));
  EXPECT_EQ(runtime.prefs().GetInt("hint_day_070825"), 1);
  EXPECT_FALSE(StartWithHints(2)) << "a third start the same day";

  // The new date gives a new key, 080825, so yesterday's gift no longer blocks. Nine hints
  // withhold the gift without using up the day, which is why eight hints still earn it.
  runtime.clock().Set(DateTime::Of(2025, 8, 8, 8, 0, 0));
  EXPECT_FALSE(StartWithHints(9)) << "at the limit";
  EXPECT_EQ(runtime.prefs().GetInt("hint_day_080825"), 0) << "the day is not used up";
  EXPECT_TRUE(StartWithHints(8));
}

TEST_F(TriggersTest, WinCountReportsMilestonesAndAsksForTheRatingFromTheThreshold) {
  MemoryValue<int> wins{0};
  MemoryValue<bool> rated{false};
  auto* triggers = Holder("Wins").AddComponent<ActionByWinCount>();
  triggers->winCount = &wins;
  triggers->isAlreadyCallRateAndReview = &rated;
  triggers->levelsWinThenShowRate = 5;
  // The 5 is listed twice and so reported twice, as the {5, 5} step expects.
  triggers->winCountsToReport = {1, 5, 10, 5};
  std::vector<int> reported;
  int asks = 0;
  triggers->sendEventWinCount.Subscribe([&](int count) { reported.push_back(count); });
  triggers->actionAskRate.Subscribe([&] { ++asks; });
  triggers->entity().SetActive(true);

  const struct {
    int count;
    bool network, rated;
    std::vector<int> reported;
    int asks;
  } steps[] = {
      {1, true, false, {1}, 0},      {4, true, false, {}, 0},  {5, true, false, {5, 5}, 1},
      {6, true, false, {}, 1},       {7, false, false, {}, 0}, {10, true, true, {10}, 0},
      {10, true, false, {10}, 1},
  };
  for (const auto& s : steps) {
    reported.clear();
    asks = 0;
    // Network and rating go in before the count, because setting the count runs the check at once.
    // The last two steps both set 10: an equal value still notifies.
    runtime.device().networkReachable = s.network;
    rated.SetValue(s.rated);
    wins.SetValue(s.count);
    EXPECT_EQ(reported, s.reported) << "at " << s.count;
    EXPECT_EQ(asks, s.asks) << "at " << s.count << (s.network ? "" : " without network") << (s.rated ? ", rated" : "");
  }

  triggers->entity().SetActive(false);
  asks = 0;
  // The last step left the network up and the rating unset, and 11 is above the threshold, so only
  // the inactive entity can keep asks at 0.
  wins.SetValue(11);
  EXPECT_EQ(asks, 0) << "not listening while inactive";
}

TEST_F(TriggersTest, DelayInvokeRaisesOncePerTriggerAfterItsDelayUnlessStopped) {
  auto* later = Holder("Later").AddComponent<DelayInvoke>();
  later->entity().SetActive(true);
  later->delay = 0.5f;
  int raised = 0;
  later->action.Subscribe([&] { ++raised; });
  later->TriggerShow();
  later->TriggerShow();
  runner.RunFor(0.4);
  EXPECT_EQ(raised, 0);
  // 0.4 + 0.2 seconds passes the 0.5 delay, and both pending triggers fire: the second does not
  // replace the first.
  runner.RunFor(0.2);
  EXPECT_EQ(raised, 2);

  later->TriggerShow();
  later->StopInvoke();
  later->TriggerShow();
  later->entity().SetActive(false);
  later->entity().SetActive(true);
  runner.RunFor(1);
  EXPECT_EQ(raised, 2) << "stopped, then dropped by the deactivation";
}

}  // namespace
}  // namespace onestroke
