// The ads on the real play screen: the banner shows with the bottom buttons and the board's room kept
// above it, in either window shape.
#include <gtest/gtest.h>

#include "app/GameAds.h"
#include "app/GameRun.h"
#include "app/MainScreen.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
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
    engine.RegisterScene(0, [this](Scene& scene) { BuildMainScreen(scene, run, false); });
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
  }
  Rect WorldRect(const char* path) {
    return ui::RectOf(*runner.engine().CurrentScene()->FindByName(path))->WorldRect();
  }
  float BannerTop() { return runner.engine().Shared<GameAds>().manager.GetBannerHeightInPixels(); }

  test::TestRuntime runtime;
  bool dataDirSet = (AppPaths::SetDataDir(runtime.dataDir()), true);
  HeadlessRunner runner;
  GameRun& run = runner.engine().SetShared(
      std::make_shared<GameRun>(test::ContentDir(), runner.engine().Shared<PersistedValues>()));
};

TEST_F(PlayScreenAds, TheBoardAndTheButtonsStayAboveTheBanner) {
  ASSERT_TRUE(runner.engine().Shared<GameAds>().manager.BannerShowing());
  ASSERT_GT(BannerTop(), 0);
  for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{1080, 1920}}) {
    SetWindow(width, height);
    runner.Step(2);
    EXPECT_GE(WorldRect("Canvas/SafeArea/BottomBar/Reload").y, BannerTop() - 0.5f) << width << "x" << height;
    EXPECT_GE(WorldRect("Canvas/SafeArea/BoardArea").y, BannerTop() - 0.5f) << width << "x" << height;
  }
  const float banner = BannerTop();
  const float boardBottom = WorldRect("Canvas/SafeArea/BoardArea").y;
  runner.engine().Shared<GameAds>().controller.HideBanner();
  runner.Step(2);
  EXPECT_EQ(BannerTop(), 0);
  EXPECT_NEAR(WorldRect("Canvas/SafeArea/BoardArea").y, boardBottom - banner, 0.5f);  // the room comes back
}

}  // namespace
}  // namespace onestroke
