// The popup lift over the medium-rectangle ad: the worked figures, and when a popup lifts and drops.
#include <gtest/gtest.h>

#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "ads/StandInAdsManager.h"
#include "services/ads/PopupMrecLift.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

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
    auto* viewRect = view->AddComponent<ui::RectTransform>();  // over the whole screen, as a popup's view
    viewRect->anchorMin = {0, 0};
    viewRect->anchorMax = {1, 1};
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
  // A second popup of the layer, drawn above the first one.
  Popup* PopupAbove() {
    Entity* view = panel->entity().Parent()->Parent()->CreateChild("PopupShareGamePickHint");
    auto* rect = view->AddComponent<ui::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    view->SetActive(false);
    return view->AddComponent<Popup>();
  }
  // The settings' lift: its extra offset of -200 would put the panel's bottom 200 units over the ad, so
  // the panel stops where its bottom meets the ad's top.
  static constexpr float kLifted = 164.375f + 200;
  void TearDown() override { Screen::Set(ScreenFacts{}); }

  test::TestRuntime runtime;
  test::StandInAdsManager ads;
  AdsController controller;
  HeadlessRunner runner;
  ui::RectTransform* panel = nullptr;
  Popup* popup = nullptr;
  PopupMrecLift* lift = nullptr;
};

TEST_F(LiftTest, LiftsAtTheFirstStepThatFindsTheAdAndTheNetworkThenStays) {
  runtime.device().networkReachable = false;
  ads.mrecReady = true;
  popup->Open();
  EXPECT_EQ(panel->anchoredPosition.y, 0);  // no network: no lift, and no extra offset either
  runner.RunFor(0.5);
  EXPECT_EQ(panel->anchoredPosition.y, 0);
  EXPECT_EQ(ads.mrecShown, 0);  // nor the ad over the panel that stayed down

  runtime.device().networkReachable = true;
  runner.Step();
  EXPECT_NEAR(panel->anchoredPosition.y, kLifted, 1e-3);
  EXPECT_EQ(ads.mrecShown, 1);
  ads.mrecReady = false;  // the ad goes: the lift stays while the popup is open
  runner.RunFor(0.5);
  EXPECT_NEAR(panel->anchoredPosition.y, kLifted, 1e-3);

  popup->Close();
  EXPECT_EQ(ads.mrecHidden, 1);
  popup->Open();  // a new open looks again
  EXPECT_EQ(panel->anchoredPosition.y, 0);
}

TEST_F(LiftTest, AWindowTooLowForTheLiftKeepsThePanelWholeWithoutTheAdUntilItGrows) {
  ads.mrecReady = true;
  ScreenFacts wide = Phone();  // the phone turned: the lifted panel would leave the screen at the top
  std::swap(wide.width, wide.height);
  wide.safeArea = {0, 0, 2340, 1080};
  Screen::Set(wide);
  popup->Open();
  runner.RunFor(0.1);
  EXPECT_EQ(panel->anchoredPosition.y, 0);
  EXPECT_EQ(ads.mrecShown, 0);

  Screen::Set(Phone());  // tall again: the next frame lifts the panel and shows the ad under it
  runner.Step();
  EXPECT_NEAR(panel->anchoredPosition.y, kLifted, 1e-3);
  EXPECT_EQ(ads.mrecShown, 1);
  Screen::Set(wide);
  runner.Step();
  EXPECT_EQ(panel->anchoredPosition.y, 0);
  EXPECT_EQ(ads.mrecHidden, 1);
}

TEST_F(LiftTest, TheAdShowsOnlyUnderTheTopmostPopup) {
  ads.mrecReady = true;
  Popup* above = PopupAbove();
  popup->Open();
  runner.Step();
  EXPECT_EQ(ads.mrecShown, 1);
  above->Open();  // the share prompt over the out-of-hints offer is not lifted: the ad would cover it
  runner.Step();
  EXPECT_EQ(ads.mrecHidden, 1);
  above->Close();
  runner.Step();
  EXPECT_EQ(ads.mrecShown, 2);
  EXPECT_NEAR(panel->anchoredPosition.y, kLifted, 1e-3);
}

TEST_F(LiftTest, APopupRoomRaisedOverTheBannerLiftsThePanelByLess) {
  ads.mrecReady = true;
  ui::RectTransform* room = ui::RectOf(*panel->entity().Parent());
  room->anchoredPosition.y = 60;  // a banner band of 120 under the room
  room->sizeDelta.y = -120;
  popup->Open();
  runner.Step();
  EXPECT_NEAR(panel->anchoredPosition.y, kLifted - 60, 1e-3);  // the same place on the screen
}

TEST_F(LiftTest, WithoutItsAdControllerTheLiftLogsAndThePopupStillOpens) {
  LogCapture log;
  lift->adsController = nullptr;
  ads.mrecReady = true;
  popup->Open();
  runner.RunFor(0.5);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'adsController'"));
  EXPECT_EQ(panel->anchoredPosition.y, 0);
  EXPECT_EQ(ads.mrecShown, 0);
  EXPECT_TRUE(popup->entity().activeSelf());
}

}  // namespace
}  // namespace onestroke
