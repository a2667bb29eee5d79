// The ads on the real play screen: the banner shows with the bottom buttons and the board's room kept
// above it, in either window shape.
#include <gtest/gtest.h>

#include <functional>

#include "app/GameAds.h"
#include "app/GameRun.h"
#include "app/MainScreen.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "services/ads/sandbox/SandboxAdNetwork.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/Camera.h"
#include "puzzle/board/GameConst.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/play/GameView.h"
#include "screens/ingame/PopupAskByHint.h"
#include "screens/ingame/PopupGuides.h"
#include "screens/ingame/PopupPrompts.h"
#include "screens/packs/PopupGameComplete.h"
#include "screens/packs/PopupPackLocked.h"
#include "screens/settings/PopupSetting.h"
#include "screens/settings/PopupThemeDots.h"
#include "screens/popups/PopupManager.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

class PlayScreenAds : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWindow(1080, 1920);
    Engine& engine = runner.engine();
    engine.Shared<AdsOptions>().settingsFile = test::ContentDir() / "ads" / "sandbox.json";
    engine.Shared<AdsOptions>().latencySeconds = 0;
    engine.Shared<GameAds>().Start();  // at start-up, as the game does, before the play screen
    engine.RegisterScene(0, [this](Scene& scene) { main = BuildMainScreen(scene, run, false); });
    engine.LoadScene(0);
    runner.RunFor(3);  // the banner is set up a second after the network, and loads at once
  }
  void TearDown() override { Screen::Set(ScreenFacts{}); }
  void SetWindow(int width, int height) {
    ScreenFacts facts;
    facts.width = width;
    facts.height = height;
    facts.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    Screen::Set(facts);
    if (Scene* scene = runner.engine().CurrentScene())  // as the renderer would at its next frame
      scene->FindByName("WorldCamera")->GetComponent<Camera>()->SetTargetSize(width, height);
  }
  // Frames with the interface's layout pass, as drawing them would run it.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      runner.Step();
      ui::UpdateLayout(*runner.engine().CurrentScene()->FindByName("Canvas"));
    }
  }
  Rect WorldRect(const char* path) {
    return ui::RectOf(*runner.engine().CurrentScene()->FindByName(path))->WorldRect();
  }
  float BannerTop() { return runner.engine().Shared<GameAds>().manager.GetBannerHeightInPixels(); }

  test::TestRuntime runtime;
  bool dataDirSet = (AppPaths::SetDataDir(runtime.dataDir()), true);
  HeadlessRunner runner;
  MainScene main;
  GameRun& run = runner.engine().SetShared(
      std::make_shared<GameRun>(test::ContentDir(), runner.engine().Shared<PersistedValues>()));
};

TEST_F(PlayScreenAds, TheBoardAndTheButtonsStayAboveTheBanner) {
  ASSERT_TRUE(runner.engine().Shared<GameAds>().manager.BannerShowing());
  ASSERT_GT(BannerTop(), 0);
  const PackPtr pack = run.packs.normal.Packs().front();
  for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{1000, 420}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    SetWindow(width, height);
    run.session.OpenLevel(pack, pack->GetLevelData(2));  // a kite, taller than wide: it fills a wide room
    Frames(3);
    EXPECT_GE(WorldRect("Canvas/SafeArea/BottomBar/Reload").y, BannerTop() - 0.5f);
    // Each dot's ring (0.29 board units) shows whole above the banner, where it can be touched.
    const BoardCamera& board = main.camera->targetCamera;
    const LevelPtr level = main.gameView->LevelOnBoard();
    for (const LevelVertices& v : level->vertices) {
      const float ringBottom = board.WorldToScreen(GameConst::LevelToBoard(v)).y - 0.29f * board.PixelsPerUnit();
      EXPECT_GE(ringBottom, BannerTop()) << v.id;
    }
  }
  const float boardBottom = WorldRect("Canvas/SafeArea/BoardArea").y;
  SetWindow(1080, 1920);
  Frames(2);
  const float banner = BannerTop();
  const float portraitBottom = WorldRect("Canvas/SafeArea/BoardArea").y;
  EXPECT_NEAR(boardBottom, 0, 0.5f) << "a landscape room spans the height; the camera keeps the dots up";
  runner.engine().Shared<GameAds>().controller.HideBanner();
  Frames(2);
  EXPECT_EQ(BannerTop(), 0);
  EXPECT_NEAR(WorldRect("Canvas/SafeArea/BoardArea").y, portraitBottom - banner, 0.5f);  // the room comes back
}

// In a landscape window the play buttons' column stands on the banner, also after the window is resized:
// in a low window they close up so the top one (with its dot) and the bottom one (with its free-hint
// pill) stay whole, in order.
TEST_F(PlayScreenAds, TheRightColumnsButtonsStayWholeBetweenTheBannerAndTheTop) {
  ASSERT_TRUE(runner.engine().Shared<GameAds>().manager.BannerShowing());
  const char* column[] = {"DailyChallenge", "ThemesButton", "Reload", "Undo", "Hint"};
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{960, 540}, std::pair{1000, 420}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    SetWindow(width, height);
    Frames(3);
    // The column stands on the banner at every size, also after a resize that keeps the canvas's height.
    EXPECT_NEAR(WorldRect("Canvas/SafeArea/BottomBar").y, BannerTop(), 0.5f);
    float above = static_cast<float>(height) + 0.5f;
    for (const char* name : column) {
      const Rect button = WorldRect((std::string("Canvas/SafeArea/BottomBar/") + name).c_str());
      EXPECT_LE(button.y + button.height, above) << name;
      above = button.y;
    }
    const Rect dot = WorldRect("Canvas/SafeArea/BottomBar/DailyChallenge/Badge");
    EXPECT_LE(dot.y + dot.height, static_cast<float>(height) + 0.5f);
    const Rect pill = WorldRect("Canvas/SafeArea/BottomBar/Hint/FreeHint");
    EXPECT_GE(pill.y, BannerTop() - 0.5f);
  }
}

// The cards over the board are made for a tall window; in a landscape one each still lies whole above
// the banner, with room to spare around it: at 1280 x 720 the out-of-hints offer as it is, a taller card
// (the end of the game) and any card in a lower window drawn smaller.
TEST_F(PlayScreenAds, TheCardsOverTheBoardFitAboveTheBannerOfALandscapeWindow) {
  PopupManager& popups = *main.popups;
  const std::pair<const char*, std::function<Popup*()>> cards[] = {
      {"PopupAskByHint", [&] { return popups.OpenPopup<PopupAskByHint>(); }},
      {"PopupShareGamePickHint", [&] { return popups.OpenPopup<PopupShareGamePickHint>(); }},
      {"PopupDirectionGuide", [&] { return popups.OpenPopup<PopupDirectionGuide>(); }},
      {"PopupAskUserRateGame", [&] { return popups.OpenPopup<PopupAskUserRateGame>(); }},
      {"PopupGameComplete", [&] { return popups.OpenPopup<PopupGameComplete>(); }},
  };
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 540}, std::pair{1000, 420}}) {
    SetWindow(width, height);
    Frames(3);
    for (const auto& [name, open] : cards) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(width) + "x" + std::to_string(height));
      Popup* popup = open();
      ASSERT_NE(popup, nullptr);
      Frames(20);  // the card has grown in
      const Rect panel = popup->panel->WorldRect();
      const float spare = 0.02f * static_cast<float>(height);
      EXPECT_GE(panel.y, BannerTop() + spare);
      EXPECT_LE(panel.y + panel.height, static_cast<float>(height) - spare);
      if (popup->KindName() == "PopupAskByHint" && width == 1280) {
        EXPECT_EQ(popup->PanelFitScale(), 1) << "as it is";
      }
      popup->Close();
      Frames(20);
    }
  }
}

// The sandbox MREC is drawn where the manager placed it (dp from the safe area's top-left): centred, its
// bottom edge on the banner's band, under the panel each of the four popups lifts over it; in a window
// too low for the lift the panel stays whole and no MREC shows.
TEST_F(PlayScreenAds, TheMrecIsDrawnInTheBandUnderTheLiftedPopups) {
  runner.RunFor(3);  // the MREC is set up after the banner and the interstitials
  ASSERT_TRUE(runner.engine().Shared<GameAds>().manager.MrecReady());
  Entity& testAds = *runner.engine().PersistentRoot().FindChild("Ads/TestAds");
  struct Window {
    int width, height;
    float dpi;
    Rect safeArea;
    bool fits, scrollingFits;  // a card that scrolls (the theme picker, the settings) may be shortened
  };
  const Window windows[] = {
      {1080, 1920, 160, {0, 0, 1080, 1920}, true, true},
      {1080, 2340, 420, {0, 70, 1080, 2200}, true, true},  // a phone with a notch and a gesture bar
      {1920, 1080, 160, {0, 0, 1920, 1080}, false, true},
  };
  PopupManager& popups = *main.popups;
  const std::pair<const char*, std::function<Popup*()>> lifted[] = {
      {"PopupThemeDots", [&] { return popups.OpenPopup<PopupThemeDots>(); }},
      {"PopupSetting", [&] { return popups.OpenPopup<PopupSetting>(); }},
      {"PopupPackLocked", [&] { return popups.OpenPopup<PopupPackLocked>(); }},
      {"PopupAskByHint", [&] { return popups.OpenPopup<PopupAskByHint>(); }},
  };
  for (const Window& w : windows) {
    ScreenFacts facts;
    facts.width = w.width;
    facts.height = w.height;
    facts.dpi = w.dpi;
    facts.safeArea = w.safeArea;
    Screen::Set(facts);
    const float dp = w.dpi / 160;
    for (const auto& [name, open] : lifted) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(w.width) + "x" + std::to_string(w.height));
      Popup* popup = open();
      ASSERT_NE(popup, nullptr);
      Frames(20);  // the card has grown in
      ui::UpdateLayout(testAds);
      Entity& mrec = *testAds.FindChild("TestMrec");
      ASSERT_NE(popup->panel, nullptr);
      const Rect panel = popup->panel->WorldRect();
      const bool settings = dynamic_cast<PopupSetting*>(popup) != nullptr;
      const bool scrolls = settings || dynamic_cast<PopupThemeDots*>(popup) != nullptr;
      if (!(scrolls ? w.scrollingFits : w.fits)) {
        EXPECT_FALSE(mrec.activeSelf());
        // In the middle of the popups' room, which stands on the banner.
        EXPECT_NEAR(panel.Center().y, (w.height + SandboxAdNetwork::kBannerHeightDp * dp) / 2.f, 1);
      } else {
        ASSERT_TRUE(mrec.activeSelf());
        const Rect drawn = ui::RectOf(mrec)->WorldRect();
        const float band = (w.width / (320 * dp) * 50 + 15) * dp;
        EXPECT_NEAR(drawn.width, 300 * dp, 0.5f);
        EXPECT_NEAR(drawn.height, 250 * dp, 0.5f);
        EXPECT_NEAR(drawn.Center().x, w.width / 2.f, 0.5f);
        EXPECT_NEAR(drawn.y, w.safeArea.y + band, 0.5f);
        // Every card clears the ad; the settings card, whose extra offset would lower it 200 units over
        // the ad, stops on the ad's top.
        const float adTop = drawn.y + drawn.height;
        EXPECT_GE(panel.y, adTop - 1);
        if (settings) {
          EXPECT_NEAR(panel.y, adTop, 1);
        }
        EXPECT_LE(panel.y + panel.height, w.safeArea.y + w.safeArea.height + 1);  // whole on the screen
      }
      popup->Close();
      Frames(20);  // the closing fade
      EXPECT_FALSE(mrec.activeSelf());
    }
  }
}

TEST(AdsOptions, TheDebuggerOptionOpensTheMediationDebuggerOnceTheNetworkIsReady) {
  Args args({"--ads-debugger", "--headless"});
  AdsOptions options;
  EXPECT_EQ(AdsOptions::FromCommandLine(args, options), "");
  EXPECT_TRUE(options.debugger);
  EXPECT_EQ(args.Positional(), std::vector<std::string>{"--headless"}) << "the other options stay for their readers";

  test::TestRuntime runtime;
  AppPaths::SetDataDir(runtime.dataDir());
  HeadlessRunner runner;
  Engine& engine = runner.engine();
  options.settingsFile = test::ContentDir() / "ads" / "sandbox.json";
  engine.Shared<AdsOptions>() = options;
  GameAds& ads = engine.Shared<GameAds>();
  ads.Start();
  EXPECT_FALSE(ads.network.debuggerOpen());
  runner.RunFor(0.5);
  EXPECT_TRUE(ads.network.debuggerOpen());
}

}  // namespace
}  // namespace onestroke
