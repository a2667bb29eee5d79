// The banner band on the canvas and the banner marker in the world, on a stand-in manager whose
// banner height a test sets; and the sandbox network's settings file.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "ads/StandInAdsManager.h"
#include "services/ads/BannerSizeView.h"
#include "services/ads/sandbox/SandboxAdSettings.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// The canvas is 1920 units high on a screen of 2400 pixels, so one pixel is 0.8 units and a banner
// of 150 pixels takes 120. The expected heights in the tests using this scale follow from that
// ratio.
class BannerBandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenFacts facts;
    facts.width = 1200;
    facts.height = 2400;
    facts.safeArea = {0, 0, 1200, 2400};
    Screen::Set(facts);
    runner.engine().RegisterScene(0, [](Scene&) {});
    runner.engine().LoadScene(0);
    runner.Step();
    Entity* canvas = runner.engine().CurrentScene()->Root().CreateChild("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto* scaler = canvas->AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 1;  // 1920 units high
    Entity* e = canvas->CreateChild("Band");
    // Kept inactive so that each test decides when the view starts, after subscribing or setting
    // the banner.
    e->SetActive(false);
    band = e->AddComponent<ui::RectTransform>();
    band->anchorMin = {0, 0};
    // Stretched across the canvas's width and anchored to its bottom edge, so sizeDelta.y is the
    // band's height itself.
    band->anchorMax = {1, 0};
    band->sizeDelta = {0, 0};
    view = e->AddComponent<BannerSizeViewUI>();
    view->adsManager = &ads;
    view->bannerRect = band;
    canvas->GetComponent<ui::Canvas>()->UpdateLayout();
  }
  // The screen facts are shared by the whole process, so they go back to their defaults for the
  // tests that follow.
  void TearDown() override { Screen::Set(ScreenFacts{}); }

  test::StandInAdsManager ads;
  HeadlessRunner runner;
  ui::RectTransform* band = nullptr;
  BannerSizeViewUI* view = nullptr;
};

TEST_F(BannerBandTest, BandFollowsTheBannerInCanvasUnitsRoundedForTheComparison) {
  view->entity().SetActive(true);
  runner.Step(3);
  EXPECT_EQ(band->sizeDelta.y, 0);  // nothing loaded: the first-height routine keeps polling
  ads.bannerPixels = 150;
  // A single frame is enough for the polling routine to notice the banner: 150 × 0.8 = 120.
  runner.Step();
  EXPECT_FLOAT_EQ(band->sizeDelta.y, 120);
  EXPECT_EQ(view->currentHeight(), 120);

  const struct {
    float pixels;
    float band;    // what the band is set to
    int rounded;   // what it is compared by
  } steps[] = {
      {150.4f, 120, 120},       // 120.32 rounds to the height applied: left alone
      {151, 120.8f, 121},       // 121: resized, to the unrounded height
  };
  // The two rows build on each other: the first must leave the band at 120 for the second to be a
  // change. There 151 × 0.8 = 120.8 rounds to 121, which differs from 120, and the band takes
  // 120.8.
  for (const auto& step : steps) {
    ads.bannerPixels = step.pixels;
    view->UpdateView();
    EXPECT_NEAR(band->sizeDelta.y, step.band, 1e-3) << step.pixels;
    EXPECT_EQ(view->currentHeight(), step.rounded) << step.pixels;
  }
}

TEST_F(BannerBandTest, AHalfRoundsToTheEvenNeighbourButTheBandTakesTheExactHeight) {
  // One canvas unit a pixel on a 2048-pixel screen, so that 120.5 pixels are exactly 120.5 units.
  ScreenFacts facts = Screen::Facts();
  facts.height = 2048;
  Screen::Set(facts);
  ui::CanvasScaler* scaler = ui::CanvasOf(view->entity())->entity().GetComponent<ui::CanvasScaler>();
  scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ConstantPixelSize;
  ui::CanvasOf(view->entity())->UpdateLayout();
  view->entity().SetActive(true);
  // Starting from 121 makes the rounding visible. 120.5 goes to 120, a change, so the band is
  // resized; rounding halves up would give 121 again and leave the band as it was.
  ads.bannerPixels = 121;
  view->UpdateView();
  ASSERT_EQ(view->currentHeight(), 121);
  ads.bannerPixels = 120.5f;
  view->UpdateView();
  EXPECT_EQ(view->currentHeight(), 120);
  EXPECT_FLOAT_EQ(band->sizeDelta.y, 120.5f);
}

TEST_F(BannerBandTest, ShowingChangesAreAnnouncedAndApplied) {
  int shown = 0, hidden = 0;
  view->onAdShowing.Subscribe([&] { ++shown; });
  view->onAdHiding.Subscribe([&] { ++hidden; });
  LogCapture log;
  view->entity().SetActive(true);  // told the current state at once
  // No banner is showing yet, so enabling the view announces hiding once; that is the 1 still
  // expected at the end.
  EXPECT_EQ(hidden, 1);
  ads.bannerPixels = 150;
  ads.bannerShowing = true;
  ads.OnBannerShowingChanged.Raise(true);
  EXPECT_EQ(shown, 1);
  // The band is resized by the event itself, as no frame has run since the view was enabled.
  EXPECT_FLOAT_EQ(band->sizeDelta.y, 120);
  EXPECT_TRUE(log.Contains("Banner Showing Changed: True"));
  view->entity().SetActive(false);
  ads.OnBannerShowingChanged.Raise(false);  // no longer listening
  EXPECT_EQ(hidden, 1);
}

TEST(BannerBand, WithoutACanvasTheBandIsZero) {
  HeadlessRunner runner;
  Entity entity("Loose", &runner.engine());
  test::StandInAdsManager ads;
  // A real banner height, so the zero below comes from the missing canvas and not from a missing
  // banner.
  ads.bannerPixels = 150;
  auto* view = entity.AddComponent<BannerSizeViewUI>();
  view->adsManager = &ads;
  EXPECT_EQ(view->GetBannerHeightInCanvas(), 0);
}

TEST(BannerMarker, SitsOnTheBannersTopEdgeAndWarnsWithoutACamera) {
  HeadlessRunner runner;
  runner.engine().RegisterScene(0, [](Scene&) {});
  runner.engine().LoadScene(0);
  runner.Step();
  Entity& root = runner.engine().CurrentScene()->Root();
  auto* cam = root.CreateChild("Camera")->AddComponent<Camera>();
  // Half the view's height: the camera sees 10 units, from -5 to 5.
  cam->orthographicSize = 5;
  Entity* marker = root.CreateChild("Marker");
  test::StandInAdsManager ads;
  auto* view = root.CreateChild("Banner")->AddComponent<BannerSizeView>();
  view->adsManager = &ads;
  view->bannerPlaceHolder = &marker->transform;

  LogCapture log;
  // A camera exists in the scene, but the view does not look for it: until Setup hands one over it
  // warns and leaves the marker where it is.
  view->RefreshView();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot Find Camera To Update View"));
  EXPECT_EQ(marker->transform.WorldPosition().y, 0);

  view->Setup(cam);
  EXPECT_NEAR(marker->transform.WorldPosition().y, -5, 1e-4);  // no banner: the view's bottom edge
  ads.bannerPixels = static_cast<float>(Screen::height()) / 10;  // a tenth of the screen: 1 of 10 units
  // Nobody calls the view here; within this time it picks up the new height by itself and lifts
  // the marker from -5 to -4.
  runner.RunFor(1.1);
  EXPECT_NEAR(marker->transform.WorldPosition().y, -4, 1e-3);
}

TEST(SandboxSettings, ReadsItsFileAndFallsBackOnABadOne) {
  std::string error;
  auto s = SandboxAdSettings::Parse(R"({"latencySeconds": 2.5, "seed": 7, "consentRegion": true, "fill": {"reward": 0.25}})", error);
  ASSERT_TRUE(s) << error;
  EXPECT_TRUE(s->consentRegion);
  EXPECT_FALSE(SandboxAdSettings().consentRegion) << "outside the consent region unless set";
  EXPECT_EQ(s->latencySeconds, 2.5);
  EXPECT_EQ(s->seed, 7u);
  EXPECT_EQ(s->FillOf("reward"), 0.25);
  // A format the file does not mention keeps a fill of 1.
  EXPECT_EQ(s->FillOf("banner"), 1);

  const struct {
    std::string text;
    const char* problem;
  } bad[] = {
      {"{", "parse error"},
      {"[]", "the top level must be an object"},
      {R"({"fill": {"popup": 1}})", "unknown format \"popup\""},
      {R"({"fill": {"inter": 2}})", "\"fill.inter\" must be a number from 0 to 1"},
      {R"({"latencySeconds": -1})", "\"latencySeconds\""},
      {R"({"seed": 1.5})", "\"seed\""},
      {R"({"consentRegion": 1})", "\"consentRegion\" must be true or false"},
      {R"({"latencySeconds": 1e400})", "number overflow"},
      {"[" + test::NestedJson() + "]", "deeper than"},
  };
  // Each text must be refused with a message that names its own problem. The number 1e400 is
  // beyond what a double can hold, so it is reported as an overflow rather than read as infinity.
  for (const auto& b : bad) {
    std::string problem;
    EXPECT_FALSE(SandboxAdSettings::Parse(b.text, problem)) << b.text;
    EXPECT_NE(problem.find(b.problem), std::string::npos) << problem;
  }

  test::TempDir dir;
  const auto file = dir / "sandbox.json";
  for (const char* text : {R"({"latencySeconds": "soon"})", R"({"latencySeconds": 1e400})"}) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Load opens the file. Each round replaces the previous text.
    std::ofstream(file) << text;
    LogCapture log;
    // Unlike Parse, which returns nothing for a bad text, Load always hands back usable settings
    // here and leaves the reason in the log.
    const SandboxAdSettings fallback = SandboxAdSettings::Load(file);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read, using the defaults")) << text;
    EXPECT_EQ(fallback.latencySeconds, SandboxAdSettings().latencySeconds) << text;
  }
}

}  // namespace
}  // namespace onestroke
