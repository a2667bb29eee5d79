// The ad manager over the sandbox network: set-up pacing, the banner's states and impressions, the
// reload back-off, the shows and their callbacks, the MREC position and the impression events.
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace onestroke {
namespace {

using test::AdsFixture;

// Drives the ad manager over the sandbox network in simulated time. Init queues the set-up calls,
// and Advance moves the engine and the network on together, so the queue releases its calls and
// the network answers them. Those answers change the banner's state, schedule reloads, run the
// callbacks of a show and log impressions. The cases read the results from the timed trace, the
// recorded analytics events and the manager's own state. Fill and the paused value have to be set
// before the load they are meant to affect.
class ManagerTest : public AdsFixture {};

TEST_F(ManagerTest, FormatsAreSetUpOneASecondInOrder) {
  manager.Init();
  Advance(7);
  const std::vector<std::string> order = {"b", "i", "ia", "m", "r", "o"};
  // Keeps the first load of each unit in the order seen, so later reloads cannot disturb the
  // comparison.
  std::vector<std::string> firstLoads;
  for (const Seen& s : seen)
    if (s.trace.kind == "load" && std::find(firstLoads.begin(), firstLoads.end(), s.trace.unit) == firstLoads.end())
      firstLoads.push_back(s.trace.unit);
  EXPECT_EQ(firstLoads, order);
  // The pump's first tick runs before the first call is queued: the banner comes a second later.
  EXPECT_NEAR(Times("load", "b").front(), 1.0, 0.05);
  // Six units take five queued calls, because the two interstitials share the one at 2 s; that is
  // why the reward unit loads at 4 s and not at 5 s.
  EXPECT_NEAR(Times("load", "r").front(), 4.0, 0.05);
  EXPECT_NEAR(Times("load", "o").front(), 5.0, 0.05);
}

TEST_F(ManagerTest, BannerShownBeforeItLoadsShowsOnTheFirstLoadWithOneImpression) {
  manager.ShowBanner();
  manager.Init();  // the game's order is Init first; a show before any load waits either way
  // Asking again while a show is already waiting must not add a second change or a second
  // impression.
  manager.ShowBanner();
  EXPECT_EQ(manager.currentBannerAdStatus(), MediationAdsStatus::ShowAfterAdLoaded);
  EXPECT_FALSE(manager.BannerShowing());
  std::vector<bool> changes;
  Subscription heard = manager.OnBannerShowingChanged.Connect([&](bool on) { changes.push_back(on); });
  Advance(2);
  EXPECT_EQ(manager.currentBannerAdStatus(), MediationAdsStatus::Showing);
  EXPECT_TRUE(manager.BannerShowing());
  EXPECT_EQ(changes, std::vector<bool>{true});
  EXPECT_EQ(Impressions("b"), 1u);
  EXPECT_GT(manager.GetBannerHeightInPixels(), 0);
}

TEST_F(ManagerTest, BannerShownThenHiddenBeforeItLoadsStaysHiddenAndUncounted) {
  manager.Init();
  manager.ShowBanner();
  // Hiding withdraws the waiting show but not the load: the banner still loads, and its height
  // stays 0 because it is not on screen.
  manager.HideBanner();
  Advance(2);
  EXPECT_TRUE(manager.isBannerAdLoadedSuccess());
  EXPECT_EQ(manager.currentBannerAdStatus(), MediationAdsStatus::Hide);
  EXPECT_FALSE(network.bannerOnScreen());
  EXPECT_EQ(Impressions("b"), 0u);
  EXPECT_EQ(manager.GetBannerHeightInPixels(), 0);
}

TEST_F(ManagerTest, EveryRefreshWhileShowingCountsAnImpressionAndNoneWhileHidden) {
  StartAll();
  manager.ShowBanner();
  EXPECT_EQ(Impressions("b"), 0u);  // shown, but the next impression comes with the next load
  // The banner loaded at about 1 s and is shown at 7 s. With a refresh every 30 s, the one at 31 s
  // falls in this stretch (7 to 37 s) and the one at 61 s in the next, so each stretch counts
  // exactly one.
  Advance(SandboxAdNetwork::kBannerRefreshSeconds);
  EXPECT_EQ(Impressions("b"), 1u);
  Advance(SandboxAdNetwork::kBannerRefreshSeconds);
  EXPECT_EQ(Impressions("b"), 2u);
  manager.HideBanner();
  Advance(2 * SandboxAdNetwork::kBannerRefreshSeconds);
  EXPECT_EQ(Impressions("b"), 2u);
}

TEST_F(ManagerTest, FailedBannerLoadsAreLoggedAndNotReloaded) {
  Fill("banner", false);
  LogCapture log;
  manager.Init();
  // Ten seconds would be long enough to see a retry after the 4-second first step the other
  // formats use.
  Advance(10);
  EXPECT_TRUE(log.Contains("Banner ad failed to load with error code: NoFill"));
  EXPECT_EQ(Times("load", "b").size(), 1u);  // the network refreshes it, at 30 s
  EXPECT_EQ(manager.DelayTimes().count("Banner"), 0u);
}

TEST_F(ManagerTest, RewardReloadsBackOff4_8_16ThenEvery32Seconds) {
  Fill("reward", false);
  manager.Init();
  // Set-up at 4 s, then each wait with up to a second in the queue, and some spare at the end:
  // 105.5 s in all, enough for the six loads that give five gaps.
  Advance(4 + 4 + 1 + 8 + 1 + 16 + 1 + 32 + 1 + 32 + 1.5);
  const std::vector<double> loads = Times("load", "r");
  ASSERT_GE(loads.size(), 6u);
  // The second 32 shows the limit: plain doubling would make that wait 64.
  const double expected[] = {4, 8, 16, 32, 32};
  for (size_t i = 0; i < 5; ++i) {
    const double wait = loads[i + 1] - loads[i];
    EXPECT_GE(wait, expected[i] - 0.05) << "reload " << i + 1;
    EXPECT_LE(wait, expected[i] + 1.05) << "reload " << i + 1;  // up to a second in the queue
  }
  EXPECT_FLOAT_EQ(manager.DelayTimes().at("Reward"), 32);
}

TEST_F(ManagerTest, BothInterstitialUnitsShareOneBackOff) {
  Fill("inter", false);
  Fill("inter_auto", false);
  manager.Init();
  Advance(2.5);  // both first loads failed
  // The stored value is the delay the next failure will use, not the last one used.
  EXPECT_FLOAT_EQ(manager.DelayTimes().at("Interstitial"), 16);  // 4 for the first, 8 for the second
  Advance(15);
  const std::vector<double> ordinary = Times("load", "i"), automatic = Times("load", "ia");
  ASSERT_GE(ordinary.size(), 2u);
  ASSERT_GE(automatic.size(), 2u);
  // Each unit keeps the delay it drew when it failed, 4 s for the ordinary one and 8 s for the
  // automatic one, though the counter behind them is shared.
  EXPECT_NEAR(ordinary[1] - ordinary[0], 4, 1.05);
  EXPECT_NEAR(automatic[1] - automatic[0], 8, 1.05);
}

TEST_F(ManagerTest, FailuresWhileInTheBackgroundAreNotRetried) {
  Fill("reward", false);
  // Set before Init, so that even the first failure happens in the background. The first load
  // itself still goes out; only the retry and the step of the back-off are left out.
  paused.SetValue(true);
  manager.Init();
  Advance(30);
  EXPECT_EQ(Times("load", "r").size(), 1u);
  EXPECT_EQ(manager.DelayTimes().count("Reward"), 0u);
}

TEST(ManagerSwitches, WithAdsOffInitStartsNothing) {
  HeadlessRunner runner;
  SandboxAdNetwork network({}, {});
  MediationAdsManager manager(network, test::SandboxAccount());
  // The switch has to be off before Init is called, since Init is what would start the network and
  // queue the set-up.
  manager.enableAds = false;
  manager.Init();
  runner.Step(600);
  network.Update(10);
  EXPECT_FALSE(network.initialised());
  EXPECT_FALSE(manager.isAllowAOpenAppAdShow());
  EXPECT_EQ(manager.QueuedCalls(), 0u);
}

// The manager takes its account in its constructor, so a missing unit id needs a fixture of its
// own; it cannot be cleared in the test body.
class NoAppOpenUnit : public AdsFixture {
 protected:
  // Static because it runs to make the base class's argument, before any part of this object is
  // built.
  static AdAccount Account() {
    AdAccount a = test::SandboxAccount();
    a.OpenAppAdUnitId.clear();
    return a;
  }
  NoAppOpenUnit() : AdsFixture(Account()) {}
};

TEST_F(NoAppOpenUnit, AppOpenAdsAreNeverSetUp) {
  StartAll();
  for (const Seen& s : seen) EXPECT_NE(s.trace.format, "open_app") << s.trace.kind;
  EXPECT_FALSE(manager.isAllowAOpenAppAdShow());
}

TEST_F(ManagerTest, AutomaticInterstitialNeedsTheOrdinaryUnitLoaded) {
  Fill("inter", false);
  StartAll();
  // The automatic unit has its own ad ready, which leaves the ordinary unit's missing ad as the
  // reason nothing shows.
  ASSERT_TRUE(manager.InterstitialAutoShowReady());
  ASSERT_FALSE(manager.InterstitialReady());
  bool opened = false;
  manager.ShowInterstitialAutoShow([&] { opened = true; }, {}, {});
  Advance(1);
  EXPECT_FALSE(network.fullScreen());
  EXPECT_FALSE(opened);
  EXPECT_TRUE(Times("show", "ia").empty());
}

TEST_F(ManagerTest, AppOpenDismissalQueuesTwoLoads) {
  StartAll();
  ASSERT_TRUE(manager.OpenAppAdReady());
  // Counted from here because set-up has already loaded the unit; only the loads after the
  // dismissal matter.
  const size_t before = Times("load", "o").size();
  manager.ShowOpenAppAd();
  Advance(0.5);
  ASSERT_TRUE(network.Close());
  // The queue lets one call out a second, so two loads need more than a second to appear.
  Advance(3);
  EXPECT_EQ(Times("load", "o").size(), before + 2);
  EXPECT_EQ(Impressions("o"), 1u);
}

TEST_F(ManagerTest, AppOpenShowWithoutAnAdQueuesALoadAndFails) {
  Fill("open_app", false);
  StartAll();
  const size_t before = Times("load", "o").size();
  bool failed = false;
  manager.ShowOpenAppAd({}, {}, [&] { failed = true; });
  // No frame has run since the call: the failure is reported before ShowOpenAppAd returns, while
  // the load still waits in the queue.
  EXPECT_TRUE(failed);
  Advance(1.5);
  EXPECT_GT(Times("load", "o").size(), before);
}

TEST_F(ManagerTest, RewardIsGrantedOncePerCompletedVideo) {
  StartAll();
  int success = 0, cancel = 0, close = 0, failed = 0;
  auto show = [&] { manager.ShowReward({}, [&] { ++failed; }, [&] { ++close; }, [&] { ++cancel; }, [&] { ++success; }); };
  show();
  // Waiting past the countdown earns the reward; closing then reports both success and close, and
  // no cancel.
  Advance(SandboxAdNetwork::kRewardCountdownSeconds + 0.5);
  // A late duplicate of the reward callback grants nothing more.
  network.Callbacks(AdFormat::Rewarded).onReceivedReward.Raise("r", {"hint", 1}, {});
  ASSERT_TRUE(network.Close());
  Advance(0.5);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(close, 1);
  EXPECT_EQ(cancel, 0);

  Advance(2);  // reloaded through the queue
  show();
  Advance(1);
  ASSERT_TRUE(network.Skip());
  Advance(0.5);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(cancel, 1);

  // Turned off before the reload after the skipped video, so that it finds no ad and the next show
  // has nothing to play.
  Fill("reward", false);
  Advance(5);
  show();  // nothing loaded: only the failure runs
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(success, 1);
}

TEST_F(ManagerTest, ImpressionsCarryFiveParametersTwice) {
  StartAll();
  // Drops what set-up logged, so that the two events below belong to this show.
  analytics.events.clear();
  manager.ShowInterstitial({}, {}, {});
  Advance(0.5);
  ASSERT_EQ(analytics.events.size(), 2u);
  EXPECT_EQ(analytics.events[0].name, "ad_impression");
  EXPECT_EQ(analytics.events[1].name, "mediation_impression");
  // The order is part of the check; the fixture's Impressions also relies on it, reading the unit
  // name at index 2.
  const std::vector<AnalyticsParameter> expected = {{"ad_platform", manager.account().platformName},
                                                    {"ad_source", std::string("Sandbox")},
                                                    {"ad_unit_name", std::string("i")},
                                                    {"value", network.settings().RevenueOf("inter")},
                                                    {"currency", std::string("USD")}};
  EXPECT_EQ(analytics.events[0].parameters, expected);
  EXPECT_EQ(analytics.events[1].parameters, expected);
}

TEST_F(ManagerTest, MrecIsPlacedCentredAboveTheBannerBand) {
  ScreenFacts facts;
  facts.width = 1080;
  facts.height = 2340;
  facts.dpi = 420;
  facts.safeArea = {0, 60, 1080, 2200};
  Screen::Set(facts);
  const Vec2 at = MediationAdsManager::MrecPositionDp();
  // 300 dp at 420 dpi is 787.5 pixels. Half the width left over is 146.25 pixels, or about 55.7
  // dp.
  EXPECT_NEAR(at.x, (1080 - 787.5) * 0.5 * 160 / 420, 1e-3);
  // Measured down from the safe area's top, so its offset of 60 does not enter. The 2200 pixels
  // are about 838.1 dp; less the MREC's 250 and a band of 64.3 + 15, that leaves about 508.8 dp.
  EXPECT_NEAR(at.y, 2200 * 160.0 / 420 - 250 - (1080.0 / 840 * 50 + 15), 1e-3);
  Screen::Set(ScreenFacts{});
}

TEST_F(ManagerTest, MrecReadyFollowsItsLoadsAndItsSwitch) {
  Fill("mrec", false);
  StartAll();
  EXPECT_FALSE(manager.MrecReady());
  EXPECT_EQ(manager.DelayTimes().count("Mrec"), 1u);
  Fill("mrec", true);
  Advance(6);  // the reload made the MREC again
  EXPECT_TRUE(manager.MrecReady());
  // The ad stays loaded; the switch is read at the time of asking, so readiness ends without any
  // new event from the network.
  mrecConfig.SetValue(0);
  EXPECT_FALSE(manager.MrecReady());
  manager.ShowMrec();  // switched off: nothing shows
  Advance(0.2);
  EXPECT_FALSE(network.mrecOnScreen());
}

}  // namespace
}  // namespace onestroke
