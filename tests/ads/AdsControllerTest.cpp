// The placement policy on a stand-in ad manager and a settable app clock: spacing (from the request and
// from the close of any full-screen ad), the strict automatic inequality, the win gates and switches,
// the app-open spacing, and the scene components around it.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "progress/saved/ValuePorts.h"
#include "services/ads/AdSceneComponents.h"
#include "services/ads/AdSwitches.h"
#include "services/ads/AdsController.h"
#include "ads/StandInAdsManager.h"

namespace onestroke {
namespace {

// Every setting the controller reads is bound to a member here, so a test changes policy through
// SetValue and time through `now`. The starting values leave the gates open: 6 wins against a
// setting of 5, both placement switches on and the app-open switch at 1. A test therefore closes
// just the gate it is about.
class PolicyTest : public ::testing::Test {
 protected:
  PolicyTest() {
    c._mediationAdsManager = &ads;
    c.deltaTimeShowInterstitialConfig = &spacing;
    c.lastTimeShowInterstitial = &last;
    c.showAdsClick = &click;
    c.showAdsNextGame = &nextGame;
    c.allowOpenAppAd = &openApp;
    c.winCount = &wins;
    c.winCountAskForShowInterstitial = &winsBefore;
    // Read afresh at each call, so assigning `now` moves the controller's clock at once, without
    // waiting or stepping an engine.
    c.GetTime = [this] { return now; };
    c.Init(nullptr);
  }
  test::StandInAdsManager ads;
  AdsController c;
  MemoryValue<int> spacing{30}, openApp{1}, wins{6}, winsBefore{5};
  MemoryValue<float> last{0};
  MemoryValue<bool> click{true}, nextGame{true};
  // Starts level with the saved request time, so a test that expects an ad first moves it past the
  // 30-second spacing.
  float now = 0;
};

TEST_F(PolicyTest, InterstitialsAreSpacedByTheInterval) {
  now = 100;
  c.ShowInterstitial();
  EXPECT_EQ(ads.interstitials, 1);
  EXPECT_FLOAT_EQ(last.Value(), 100);
  // Closed at 100 as well, so the request and the close give the same deadline, 130.
  ads.CloseFullScreen();
  LogCapture log;
  now = 129.9f;
  c.ShowInterstitial();
  EXPECT_EQ(ads.interstitials, 1);
  EXPECT_TRUE(log.Contains("Cannot Show Interstitial Because: adsManager.InterstitialReady() && GetTime() - "
                           "_lastTimeShowInterstitial > deltaTimeShowInterstitial => True && 129.9 - 100 > 30"));
  // Exactly 30 seconds after both the request and the close: the ordinary path accepts equality,
  // where the automatic one wants more.
  now = 130;
  c.ShowInterstitial();
  EXPECT_EQ(ads.interstitials, 2);
  EXPECT_FLOAT_EQ(last.Value(), 130);
}

TEST_F(PolicyTest, TheAutomaticPathNeedsMoreThanTheIntervalAndLeavesTheClock) {
  last.SetValue(100);
  int shown = 0;
  Subscription heard = c.OnInterstitialShown.Connect([&] { ++shown; });
  now = 130;
  c.ShowInterstitialAutoShow();
  EXPECT_EQ(ads.autoInterstitials, 0);  // exactly the interval: refused
  now = 130.5f;
  c.ShowInterstitialAutoShow();
  EXPECT_EQ(ads.autoInterstitials, 1);
  EXPECT_FLOAT_EQ(last.Value(), 100);  // the request clock stays
  EXPECT_EQ(shown, 1);                 // the play timer hears of it
  ads.CloseFullScreen();
  c.ShowInterstitial();  // the request clock allows it, the close just now does not
  EXPECT_EQ(ads.interstitials, 0);
  // 160.5 - 130.5 is exactly 30 since the close, enough for the ordinary path. It raises the same
  // shown event, which brings the count to 2.
  now = 160.5f;
  c.ShowInterstitial();
  EXPECT_EQ(ads.interstitials, 1);
  EXPECT_EQ(shown, 2);
  ads.CloseFullScreen();
  // At 300 the spacing is long over, so only the missing automatic ad can hold this request back.
  ads.autoReady = false;
  now = 300;
  c.ShowInterstitialAutoShow();
  EXPECT_EQ(ads.autoInterstitials, 1);
}

TEST_F(PolicyTest, TheSpacingCountsFromTheCloseOfAnyFullScreenAd) {
  const struct {
    const char* ad;
    std::function<void()> show;
  } cases[] = {
      {"interstitial", [this] { c.ShowInterstitial(); }},
      {"automatic interstitial", [this] { c.ShowInterstitialAutoShow(); }},
      {"rewarded", [this] { c.ShowReward({}, {}, {}, {}, {}); }},
      {"app-open", [this] { c.ShowOpenAppAdIfReadyActionCallback(); }},
  };
  float base = 1000;
  for (const auto& k : cases) {
    now = base;
    k.show();
    ASSERT_TRUE(ads.fullScreenShowing) << k.ad;
    // Taken after the case's own ad has started, so any later growth comes from the requests under
    // test.
    const int interstitials = ads.interstitials + ads.autoInterstitials, openApp = ads.openApp;
    now = base + 65;  // up for longer than the spacing: nothing else starts while it is on screen
    // The wins and the click switch would let this placement through, so a refusal here comes from
    // the ad on screen or from the spacing.
    c.ShowInterstitialByClick();
    c.ShowOpenAppAdIfReadyActionCallback();
    EXPECT_FALSE(c.WillShowInterstitialByAuto()) << k.ad;
    ads.CloseFullScreen();
    c.ShowOpenAppAdIfReadyActionCallback();  // the resume right after the close
    c.ShowInterstitialByClick();
    // 94.9 seconds after the request but 29.9 after the close: just the close can still refuse.
    now = base + 65 + 29.9f;
    c.ShowInterstitialByNextGame();
    EXPECT_FALSE(c.WillShowInterstitialByAuto()) << k.ad;
    EXPECT_EQ(ads.interstitials + ads.autoInterstitials, interstitials) << k.ad;
    EXPECT_EQ(ads.openApp, openApp) << k.ad;
    now = base + 65 + 30;
    c.ShowOpenAppAdIfReadyActionCallback();
    EXPECT_EQ(ads.openApp, openApp + 1) << k.ad;
    // The app-open ad that was just allowed is a full-screen ad too. It must be closed before the
    // next round, which begins 905 seconds later, well clear of the spacing.
    ads.CloseFullScreen();
    base += 1000;
  }
}

// The number of wins must exceed the setting, not merely reach it. The rows with 2 and 8 show that
// the limit follows the setting: 3 wins pass when it is 2, while 8 wins fail when it is 8.
TEST_F(PolicyTest, TheWinGateReadsItsSetting) {
  now = 1000;
  const struct {
    int winsBefore, wins;
    bool shows;
  } cases[] = {{5, 5, false}, {5, 6, true}, {2, 3, true}, {2, 2, false}, {8, 8, false}, {8, 9, true}};
  for (const auto& k : cases) {
    winsBefore.SetValue(k.winsBefore);
    wins.SetValue(k.wins);
    const int before = ads.interstitials;
    c.ShowInterstitialByClick();
    EXPECT_EQ(ads.interstitials - before, k.shows ? 1 : 0) << k.wins << " wins, setting " << k.winsBefore;
    // Asked while the ad just requested is still up, and still true for the rows that show: this
    // query answers for the wins and the switch, not for the spacing.
    EXPECT_EQ(c.isShowAdsClickOpen(), k.shows);
    ads.CloseFullScreen();
    // Moves past the spacing, so in the next row the win gate alone decides.
    now += 1000;
  }
}

TEST_F(PolicyTest, AnUnboundAppOpenSwitchCountsAsOnForPolicyAndHost) {
  EXPECT_TRUE(OpenAppAdsSwitchedOn(nullptr));
  // Of the three values just 1 means on; -1 is off, so the setting is not read as plain non-zero.
  // The first element names the pair type that the later braces convert to.
  for (const auto& [value, on] : {std::pair{0, false}, {1, true}, {-1, false}}) {
    openApp.SetValue(value);
    EXPECT_EQ(OpenAppAdsSwitchedOn(&openApp), on) << value;
  }
  // The loop left the bound value at -1, which is off, so the ad below can only come from the
  // missing binding counting as on.
  c.allowOpenAppAd = nullptr;
  now = 1000;
  c.ShowOpenAppAdIfReadyActionCallback();
  EXPECT_EQ(ads.openApp, 1);
}

TEST_F(PolicyTest, PlacementsNeedMoreThanFiveWinsAndTheirSwitch) {
  now = 1000;
  const struct {
    int wins;
    bool click, nextGame;
    // A pointer to member lets one table drive all three placements through the same checks.
    void (AdsController::*placement)();
    bool shows;
  } cases[] = {
      {5, true, true, &AdsController::ShowInterstitialByClick, false},
      {6, true, true, &AdsController::ShowInterstitialByClick, true},
      {6, false, true, &AdsController::ShowInterstitialByClick, false},
      {5, true, true, &AdsController::ShowInterstitialByNextGame, false},
      {6, true, true, &AdsController::ShowInterstitialByNextGame, true},
      {6, true, false, &AdsController::ShowInterstitialByNextGame, false},
      {6, true, true, &AdsController::ShowInterstitialByAuto, true},
      {6, false, true, &AdsController::ShowInterstitialByAuto, false},  // the click switch rules it
      {5, true, true, &AdsController::ShowInterstitialByAuto, false},
  };
  for (const auto& k : cases) {
    wins.SetValue(k.wins);
    click.SetValue(k.click);
    nextGame.SetValue(k.nextGame);
    // Clears the saved request time; together with the jump of 1000 seconds per row this leaves
    // the wins and the switches as the only reasons to refuse.
    last.SetValue(0);
    // Both units are summed because the automatic placement may use either. A difference of
    // exactly 1 also rules out one call showing two ads.
    const int before = ads.interstitials + ads.autoInterstitials;
    (c.*k.placement)();
    EXPECT_EQ(ads.interstitials + ads.autoInterstitials - before, k.shows ? 1 : 0)
        << k.wins << " wins, click " << k.click << ", next game " << k.nextGame;
    ads.CloseFullScreen();
    now += 1000;
  }
}

TEST_F(PolicyTest, ByAutoFallsBackToTheOrdinaryUnit) {
  now = 1000;
  ads.autoReady = false;
  c.ShowInterstitialByAuto();
  EXPECT_EQ(ads.interstitials, 1);
  EXPECT_EQ(ads.autoInterstitials, 0);
}

// With request and close both at `base`, 29.9 seconds later is refused and 30 is allowed, so the
// app-open path accepts equality as the ordinary interstitial does.
TEST_F(PolicyTest, AppOpenKeepsItsDistanceFromEveryFullScreenAd) {
  const struct {
    const char* ad;
    std::function<void()> show;
  } cases[] = {
      {"rewarded (still ready right after the request)", [this] { c.ShowReward({}, {}, {}, {}, {}); }},
      {"interstitial", [this] { c.ShowInterstitial(); }},
      {"automatic interstitial", [this] { c.ShowInterstitialAutoShow(); }},
  };
  float base = 1000;
  for (const auto& k : cases) {
    now = base;
    k.show();
    ads.CloseFullScreen();  // at once: the distance from the request rules
    const int before = ads.openApp;
    now = base + 29.9f;
    c.ShowOpenAppAdIfReadyActionCallback();
    EXPECT_EQ(ads.openApp, before) << k.ad;
    now = base + 30;
    c.ShowOpenAppAdIfReadyActionCallback();
    EXPECT_EQ(ads.openApp, before + 1) << k.ad;
    ads.CloseFullScreen();
    base += 1000;
  }
}

TEST_F(PolicyTest, AppOpenNeedsItsSwitchAndIgnoresARewardedRequestThatFailed) {
  ads.rewardReady = false;  // nothing to show: the request is not counted
  now = 1000;
  c.ShowReward({}, {}, {}, {}, {});
  // Asked at the same moment as the failed rewarded request: had that counted, the distance would
  // be 0 and no ad would open.
  c.ShowOpenAppAdIfReadyActionCallback();
  EXPECT_EQ(ads.openApp, 1);
  ads.CloseFullScreen();
  openApp.SetValue(0);
  // A thousand seconds after the close the spacing is no obstacle, which leaves the switch.
  now = 2000;
  c.ShowOpenAppAdIfReadyActionCallback();
  EXPECT_EQ(ads.openApp, 1);
}

TEST(AdsControllerUnbound, EveryCallLogsTheMissingManagerAndShowsNothing) {
  // Capturing starts before Init, so the context check below covers whatever Init logs as well.
  LogCapture log;
  AdsController unbound;
  unbound.Init(nullptr);
  unbound.ShowInterstitial();
  unbound.ShowInterstitialAutoShow();
  unbound.ShowOpenAppAdIfReadyActionCallback();
  // At least one error for each of the three calls; further lines are accepted as long as they
  // carry the controller's context.
  EXPECT_GE(log.Count(LogLevel::Error), 3u);
  for (const LogLine& line : log.Lines()) EXPECT_EQ(line.context, "AdsController");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'_mediationAdsManager'"));
}

// ---- Scene components ----

class ComponentsTest : public PolicyTest {
 protected:
  template <class T>
  T* Add(const char* name) {
    Entity* e = runner.engine().CurrentScene()->Root().CreateChild(name);
    // Switched off before the component is added, so that its enabling waits until the test has
    // set the fields and activates the entity.
    e->SetActive(false);
    return e->AddComponent<T>();
  }
  void SetUp() override {
    runner.engine().RegisterScene(0, [](Scene&) {});
    runner.engine().LoadScene(0);
    runner.Step();
  }
  // What the components are bound to outlives them: declared before the engine.
  MemoryValue<int> interval{10}, allow{0};
  MemoryValue<bool> paused{false};
  TextLocalizeData text;
  ViewAutoShowAdsInstance viewHolder;
  OpenAppAdLogicInstance logicHolder;
  // Last member, hence destroyed first, while the values and holders above and the base fixture's
  // controller and ad manager still exist.
  HeadlessRunner runner;
};

// Two clocks run here: the timer counts engine time, which RunFor moves, while the policy reads
// `now`, which stands still until the test assigns it.
TEST_F(ComponentsTest, PlayTimerCountsWhileTheAutomaticPlacementIsOpenAndWaitsAtLeast30Seconds) {
  now = 1000;  // the policy's spacing is long passed
  auto* timer = Add<AutoShowIntersitialAds>("Timer");
  timer->deltaTimeShowFullAdsAuto = &interval;
  timer->policy = &c;
  std::vector<double> fired;
  std::vector<std::string> texts;
  timer->autoShowAdEvent.Subscribe([&] { fired.push_back(runner.engine().time().time); });
  timer->autoAdsNowFireEvent.Subscribe([&](const std::string& t) { texts.push_back(t); });
  wins.SetValue(5);  // the gate wants a sixth win: no countdown would lead to an ad
  timer->entity().SetActive(true);
  runner.RunFor(40);
  // Now the wins suffice and the click switch is off: the other way to close the automatic
  // placement.
  click.SetValue(false);
  wins.SetValue(6);
  runner.RunFor(40);
  EXPECT_TRUE(fired.empty());
  // Time spent with the placement closed is not saved up, so the count below starts from zero.
  EXPECT_FLOAT_EQ(timer->timeShowAutoAds, 0);

  click.SetValue(true);
  const double start = runner.engine().time().time;
  runner.RunFor(31);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0] - start, 30, 0.05);  // an interval of 10 still waits 30
  // The text ends in 10, the interval as set, although the wait was 30.
  EXPECT_EQ(texts, std::vector<std::string>{"AutoShowFullAd_False_10"});

  interval.SetValue(90);
  // About 11 seconds have been counted since the first firing when the interstitial comes. Without
  // a restart the next firing would follow it after some 79 seconds instead of 90.
  runner.RunFor(10);
  now = 2000;
  c.ShowInterstitial();  // an interstitial through the policy restarts the count
  ads.CloseFullScreen();
  // Takes the policy past its own spacing from the close at 2000, so an ad is possible again when
  // the count runs out.
  now = 3000;
  const double restart = runner.engine().time().time;
  runner.RunFor(95);
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_NEAR(fired[1] - restart, 90, 0.05);

  ads.interstitialReady = ads.autoReady = false;  // keeps counting and fires at the first step with an ad
  runner.RunFor(100);
  EXPECT_EQ(fired.size(), 2u);
  // The ordinary unit alone is enough; the automatic one stays without an ad.
  ads.interstitialReady = true;
  runner.Step();
  EXPECT_EQ(fired.size(), 3u);
}

TEST_F(ComponentsTest, CountdownShowsItsSecondsAndFiresThenHides) {
  text.data = {{Language::English, "Ad in"}};
  auto* view = Add<ViewAutoShowAds>("Countdown");
  auto* label = view->entity().AddComponent<ui::Text>();
  view->label = label;
  view->txtTextData = &text;
  view->_viewAutoShowAdsInstance = &viewHolder;
  int fired = 0;
  view->autoAdsNowEvent.Subscribe([&] { ++fired; });
  view->Show();
  EXPECT_EQ(label->text, "Ad in 5s");
  EXPECT_EQ(viewHolder.Instance, view);
  // 4.9 seconds is just short of the five announced, and the next 0.2 carry it over.
  runner.RunFor(4.9);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(view->entity().activeSelf());
  runner.RunFor(0.2);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(view->entity().activeSelf());
  EXPECT_EQ(viewHolder.Instance, nullptr);

  // The two halves together fix the rounding: always rounding up would give 3 for 2.5, and cutting
  // off would give 3 for 3.5.
  for (auto [left, shown] : {std::pair{2.5f, "Ad in 2s"}, std::pair{3.5f, "Ad in 4s"}, std::pair{0.4f, "Ad in 0s"}}) {
    view->timeCalculate = left;  // halves go to the even neighbour
    EXPECT_EQ(view->LabelText(), shown);
  }
}

TEST_F(ComponentsTest, ReturningFromTheBackgroundAsksForAnAppOpenAdThenRecordsThePause) {
  auto* logic = Add<OpenAppAdLogic>("OpenApp");
  logic->allowOpenAppAd = &openApp;
  logic->IsApplicationPaused = &paused;
  logic->_adsController = &c;
  logic->openAppAdLogicInstance = &logicHolder;
  logic->entity().SetActive(true);
  EXPECT_EQ(logicHolder.Instance, logic);
  now = 1000;
  runner.Pause();
  EXPECT_TRUE(paused.Value());
  EXPECT_EQ(ads.openApp, 0);
  runner.Resume();
  EXPECT_FALSE(paused.Value());
  EXPECT_EQ(ads.openApp, 1);
  openApp.SetValue(0);
  runner.Pause();
  runner.Resume();
  EXPECT_EQ(ads.openApp, 1);
}

TEST_F(ComponentsTest, RewardButtonFollowsLoadingAndRaisesTheShowsEvents) {
  auto* button = Add<ButtonReward>("Reward");
  button->_adsController = &c;
  std::vector<std::string> events;
  for (auto [event, name] : {std::pair{&button->onRewardReady, "ready"}, {&button->onRewardNotReady, "not ready"},
                             {&button->onRewardFailedOpen, "failed"}}) {
    // The name is copied into the closure, because the handler runs long after the loop variable
    // is gone.
    event->Subscribe([&events, name = std::string(name)] { events.push_back(name); });
  }
  ads.rewardReady = false;
  // Becoming active reports the current state at once, here "not ready", without waiting for a
  // load.
  button->entity().SetActive(true);
  ads.rewardReady = true;
  ads.OnRewardLoaded.Raise();
  button->entity().SetActive(false);
  ads.OnRewardLoaded.Raise();  // no longer listening
  ads.rewardReady = false;
  // Works on the inactive button too: switching it off ends its listening to the ad manager, not
  // its own events.
  button->ShowReward();
  EXPECT_EQ(events, (std::vector<std::string>{"not ready", "ready", "failed"}));
}

TEST_F(ComponentsTest, ReloadAsksForAnAdOnlyWhenAllowed) {
  auto* reload = Add<ShowAdWhenReload>("Reload");
  reload->allowShowAdWhenReloadLevel = &allow;
  int asked = 0;
  reload->showAdEvent.Subscribe([&] { ++asked; });
  // `allow` starts at 0, so this first call must stay silent; the single request counted below
  // belongs to the second.
  reload->CheckShowAdWhenReload();
  allow.SetValue(1);
  reload->CheckShowAdWhenReload();
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace onestroke
