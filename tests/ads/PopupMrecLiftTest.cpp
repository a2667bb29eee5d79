// The popup lift over the medium-rectangle ad: the worked figures, and when a popup lifts and drops.
#include <gtest/gtest.h>

#include "platform/core/HeadlessRunner.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "services/ads/PopupMrecLift.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

class MrecOfReadiness final : public IAdsManager {
 public:
  bool ready = false;
  int shown = 0, hidden = 0;
  bool BannerShowing() const override { return false; }
  void Init() override {}
  void ShowInterstitial(AdAction, AdAction, AdAction) override {}
  void ShowInterstitialAutoShow(AdAction, AdAction, AdAction) override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowOpenAppAd() override {}
  bool RewardVideoReady() const override { return false; }
  bool InterstitialReady() const override { return false; }
  bool InterstitialAutoShowReady() const override { return false; }
  void ShowReward(AdAction, AdAction, AdAction, AdAction, AdAction) override {}
  float GetBannerHeightInPixels() const override { return 0; }
  void ShowMrec() override { ++shown; }
  void HideMrec() override { ++hidden; }
  bool MrecReady() const override { return ready; }
};

// A 1080 x 2340 phone at 420 dots per inch with a 2200-pixel safe area: dpToPixel multiplies by 2.625.
ScreenFacts Phone() {
  ScreenFacts facts;
  facts.width = 1080;
  facts.height = 2340;
  facts.dpi = 420;
  facts.safeArea = {0, 70, 1080, 2200};
  return facts;
}

TEST(MrecLift, TheWorkedFigures) {
  Screen::Set(Phone());
  EXPECT_NEAR(MrecLiftPosition(1200, 1080, 2200, 25, 0), 390.625, 1e-3);     // theme dots, pack locked, no hint
  EXPECT_NEAR(MrecLiftPosition(1200, 1080, 2200, 15, -200), 164.375, 1e-3);  // settings
  Screen::Set(ScreenFacts{});
}

class LiftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Set(Phone());
    runner.engine().RegisterScene(0, [](Scene&) {});
    runner.engine().LoadScene(0);
    runner.Step();
    controller._mediationAdsManager = &ads;
    Entity* canvas = runner.engine().CurrentScene()->Root().CreateChild("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto* scaler = canvas->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ConstantPixelSize;  // one unit a pixel
    Entity* view = canvas->CreateChild("PopupSetting");
    view->SetActive(false);
    view->AddComponent<ui::RectTransform>();
    panel = view->CreateChild("Panel")->AddComponent<ui::RectTransform>();
    panel->sizeDelta = {900, 1200};
    popup = view->AddComponent<Popup>();
    lift = view->AddComponent<PopupMrecLift>();
    lift->popup = popup;
    lift->bgPopupTF = panel;
    lift->adsController = &controller;
    lift->marginDp = 15;
    lift->extraOffset = -200;
  }
  void TearDown() override { Screen::Set(ScreenFacts{}); }

  test::TestRuntime runtime;
  MrecOfReadiness ads;
  AdsController controller;
  HeadlessRunner runner;
  ui::RectTransform* panel = nullptr;
  Popup* popup = nullptr;
  PopupMrecLift* lift = nullptr;
};

TEST_F(LiftTest, LiftsAtTheFirstStepThatFindsTheAdAndTheNetworkThenStays) {
  runtime.device().networkReachable = false;
  ads.ready = true;
  popup->Open();
  EXPECT_EQ(panel->anchoredPosition.y, 0);  // no network: no lift, and no extra offset either
  EXPECT_EQ(ads.shown, 1);                  // the MREC is asked for under the open popup
  runner.RunFor(0.5);
  EXPECT_EQ(panel->anchoredPosition.y, 0);

  runtime.device().networkReachable = true;
  runner.Step();
  EXPECT_NEAR(panel->anchoredPosition.y, 164.375, 1e-3);
  ads.ready = false;  // the ad goes: the lift stays while the popup is open
  runner.RunFor(0.5);
  EXPECT_NEAR(panel->anchoredPosition.y, 164.375, 1e-3);

  popup->Close();
  EXPECT_EQ(ads.hidden, 1);
  popup->Open();  // a new open looks again
  EXPECT_EQ(panel->anchoredPosition.y, 0);
}

}  // namespace
}  // namespace onestroke
