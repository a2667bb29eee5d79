// The placement policy on a stand-in ad manager and a settable app clock: spacing, the strict automatic
// inequality, the win gates and switches, the app-open spacing, and the scene components around it.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "progress/saved/ValuePorts.h"
#include "services/ads/AdSceneComponents.h"
#include "services/ads/AdsController.h"
#include "ads/StandInAdsManager.h"

namespace onestroke {
namespace {

class PolicyTest : public ::testing::Test {
 protected:
  PolicyTest() {
    c._mediationAdsManager = &ads;
    c.deltaTimeShowInterstitialConfig = &spacing;
    c.lastTimeShowInterstitial = &last;
    c.showAdsClick = &click;
    c.showAdsNextGame = &nextGame;
    c.allowOpenAppAd = &openApp;
    c.winCountAskForShowInterstitial = &wins;
    c.GetTime = [this] { return now; };
  }
  test::StandInAdsManager ads;
  AdsController c;
  MemoryValue<int> spacing{30}, openApp{1}, wins{6};
  MemoryValue<float> last{0};
  MemoryValue<bool> click{true}, nextGame{true};
  float now = 0;
};

TEST_F(PolicyTest, InterstitialsAreSpacedByTheInterval) {
  now = 100;
  c.ShowInterstitial();
  EXPECT_EQ(ads.interstitials, 1);
  EXPECT_FLOAT_EQ(last.Value(), 100);
  LogCapture log;
  now = 129.9f;
  c.ShowInterstitial();
  EXPECT_EQ(ads.interstitials, 1);
  EXPECT_TRUE(log.Contains("Cannot Show Interstitial Because: adsManager.InterstitialReady() && GetTime() - "
                           "_lastTimeShowInterstitial > deltaTimeShowInterstitial => True && 129.9 - 100 > 30"));
  now = 130;
  c.ShowInterstitial();
  EXPECT_EQ(ads.interstitials, 2);
  EXPECT_FLOAT_EQ(last.Value(), 130);
}

TEST_F(PolicyTest, TheAutomaticPathNeedsMoreThanTheIntervalAndLeavesTheClock) {
  last.SetValue(100);
  int notified = 0;
  Subscription heard = last.OnDataChanged().Connect([&](float) { ++notified; });
  now = 130;
  c.ShowInterstitialAutoShow();
  EXPECT_EQ(ads.autoInterstitials, 0);  // exactly the interval: refused
  now = 130.5f;
  c.ShowInterstitialAutoShow();
  EXPECT_EQ(ads.autoInterstitials, 1);
  EXPECT_FLOAT_EQ(last.Value(), 100);  // the clock stays...
  EXPECT_EQ(notified, 1);              // ...but its change notification restarts the play timer
  c.ShowInterstitial();  // an ordinary one may follow at once
  EXPECT_EQ(ads.interstitials, 1);
  ads.autoReady = false;
  now = 200;
  c.ShowInterstitialAutoShow();
  EXPECT_EQ(ads.autoInterstitials, 1);
}

TEST_F(PolicyTest, PlacementsNeedMoreThanFiveWinsAndTheirSwitch) {
  now = 1000;
  const struct {
    int wins;
    bool click, nextGame;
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
    last.SetValue(0);
    const int before = ads.interstitials + ads.autoInterstitials;
    (c.*k.placement)();
    EXPECT_EQ(ads.interstitials + ads.autoInterstitials - before, k.shows ? 1 : 0)
        << k.wins << " wins, click " << k.click << ", next game " << k.nextGame;
  }
}

TEST_F(PolicyTest, ByAutoFallsBackToTheOrdinaryUnit) {
  now = 1000;
  ads.autoReady = false;
  c.ShowInterstitialByAuto();
  EXPECT_EQ(ads.interstitials, 1);
  EXPECT_EQ(ads.autoInterstitials, 0);
}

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
    const int before = ads.openApp;
    now = base + 29.9f;
    c.ShowOpenAppAdIfReadyActionCallback();
    EXPECT_EQ(ads.openApp, before) << k.ad;
    now = base + 30;
    c.ShowOpenAppAdIfReadyActionCallback();
    EXPECT_EQ(ads.openApp, before + 1) << k.ad;
    base += 1000;
  }
}

TEST_F(PolicyTest, AppOpenNeedsItsSwitchAndARewardedRequestThatWasTaken) {
  ads.rewardReadyAfterShow = false;  // gone once shown: the request is not counted
  now = 1000;
  c.ShowReward({}, {}, {}, {}, {});
  c.ShowOpenAppAdIfReadyActionCallback();
  EXPECT_EQ(ads.openApp, 1);
  openApp.SetValue(0);
  now = 2000;
  c.ShowOpenAppAdIfReadyActionCallback();
  EXPECT_EQ(ads.openApp, 1);
}

TEST(AdsControllerUnbound, EveryCallLogsTheMissingManagerAndShowsNothing) {
  LogCapture log;
  AdsController unbound;
  unbound.Init(nullptr);
  unbound.ShowInterstitial();
  unbound.ShowInterstitialAutoShow();
  unbound.ShowOpenAppAdIfReadyActionCallback();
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
  HeadlessRunner runner;
};

TEST_F(ComponentsTest, PlayTimerCountsFromTheFifthWinAndWaitsAtLeast30Seconds) {
  auto* timer = Add<AutoShowIntersitialAds>("Timer");
  timer->deltaTimeShowFullAdsAuto = &interval;
  timer->lastTimeShowInteristialAds = &last;
  timer->winCount = &wins;
  timer->_mediationAdsManager = &ads;
  std::vector<double> fired;
  std::vector<std::string> texts;
  timer->autoShowAdEvent.Subscribe([&] { fired.push_back(runner.engine().time().time); });
  timer->autoAdsNowFireEvent.Subscribe([&](const std::string& t) { texts.push_back(t); });
  wins.SetValue(4);
  timer->entity().SetActive(true);
  runner.RunFor(40);
  EXPECT_TRUE(fired.empty());
  EXPECT_FLOAT_EQ(timer->timeShowAutoAds, 0);

  wins.SetValue(5);
  const double start = runner.engine().time().time;
  runner.RunFor(31);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0] - start, 30, 0.05);  // an interval of 10 still waits 30
  EXPECT_EQ(texts, std::vector<std::string>{"AutoShowFullAd_False_10"});

  interval.SetValue(90);
  last.SetValue(last.Value());  // an interstitial through the policy restarts the count
  const double restart = runner.engine().time().time;
  runner.RunFor(95);
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_NEAR(fired[1] - restart, 90, 0.05);

  ads.interstitialReady = false;  // keeps counting and fires at the first step with an ad
  runner.RunFor(100);
  EXPECT_EQ(fired.size(), 2u);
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
  runner.RunFor(4.9);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(view->entity().activeSelf());
  runner.RunFor(0.2);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(view->entity().activeSelf());
  EXPECT_EQ(viewHolder.Instance, nullptr);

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
    event->Subscribe([&events, name = std::string(name)] { events.push_back(name); });
  }
  ads.rewardReady = false;
  button->entity().SetActive(true);
  ads.rewardReady = true;
  ads.OnRewardLoaded.Raise();
  button->entity().SetActive(false);
  ads.OnRewardLoaded.Raise();  // no longer listening
  ads.rewardReady = false;
  button->ShowReward();
  EXPECT_EQ(events, (std::vector<std::string>{"not ready", "ready", "failed"}));
}

TEST_F(ComponentsTest, ReloadAsksForAnAdOnlyWhenAllowed) {
  auto* reload = Add<ShowAdWhenReload>("Reload");
  reload->allowShowAdWhenReloadLevel = &allow;
  int asked = 0;
  reload->showAdEvent.Subscribe([&] { ++asked; });
  reload->CheckShowAdWhenReload();
  allow.SetValue(1);
  reload->CheckShowAdWhenReload();
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace onestroke
