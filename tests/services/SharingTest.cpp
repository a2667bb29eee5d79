// Rating, sharing and the privacy button: store page, review fallbacks, share results, the share button.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "services/ServicesTestSupport.h"
#include "services/sharing/RateConfig.h"
#include "platform/sdl/SdlShareSheet.h"
#include "services/sharing/ShareConfig.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Drives rating, sharing and the privacy button with in-memory fakes whose outcomes are preset in
// public fields and whose calls are recorded. The fakes run their callbacks before returning, so
// results can be checked right after a call; only the screenshot needs a frame in between. Opened
// pages are read back from the runtime's device. Components are added to an inactive entity, given
// their pointers and then activated, so that activation finds them set.
class FakeReview final : public IInAppReview {
 public:
  // Each flag is the outcome of its own step, so a test can fail the request or the launch
  // separately.
  bool requestOk = true, launchOk = true;
  void RequestReviewFlow(std::function<void(bool)> done) override { done(requestOk); }
  void LaunchReviewFlow(std::function<void(bool)> done) override { done(launchOk); }
};

class FakeSheet final : public IShareSheet {
 public:
  ShareResultKind result = ShareResultKind::Shared;
  // Copies in call order, so they can still be inspected after the sender's own request is gone.
  std::vector<ShareRequest> shared;
  void Share(const ShareRequest& r, std::function<void(ShareResultKind, const std::string&)> done) override {
    shared.push_back(r);
    done(result, "clipboard");
  }
};

class FakeConsent final : public IConsentPlatform {
 public:
  bool region = false;
  std::string error;
  int dialogs = 0;
  bool IsInConsentRegion() const override { return region; }
  void ShowConsentDialog(std::function<void(const std::string&)> done) override {
    ++dialogs;
    done(error);
  }
};

// What storeHost and the app id a.b.c must combine to; the sharing test appends its referrer to
// the same address.
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=a.b.c";

TEST(Rating, StorePageWithoutAReviewInTheSceneAndFallbacksOnlyWhenAsked) {
  test::TestRuntime runtime;
  runtime.device().appId = "a.b.c";
  RateConfig rate;
  rate.storeHost = "https://play.google.com";
  int rateLinks = 0;
  rate.onOpenRateLink.Subscribe([&] { ++rateLinks; });
  // With no InAppRating registered in the config, the call goes straight to the store page.
  rate.RateAndReview();
  EXPECT_EQ(runtime.device().openedUrls, (std::vector<std::string>{kStorePage}));
  EXPECT_EQ(rateLinks, 1);

  // The direct-open choice matters only after a failed step: with both steps succeeding it opens 0
  // pages, with either one failing it opens 1. The saved flag is set only when both steps succeed.
  const struct {
    bool requestOk, launchOk, directOpen;
    bool done;
    size_t opened;  // store pages opened
  } cases[] = {
      {true, true, false, true, 0},   {true, true, true, true, 0},     {false, true, false, false, 0},
      {false, true, true, false, 1},  {true, false, false, false, 0},  {true, false, true, false, 1},
  };
  for (const auto& c : cases) {
    test::EngineFixture fx;
    // The device is shared by all rows and already holds the page opened above, so without this
    // the counts would add up.
    runtime.device().openedUrls.clear();
    FakeReview review;
    review.requestOk = c.requestOk;
    review.launchOk = c.launchOk;
    MemoryValue<bool> rated{false};
    Entity* e = fx.runner.engine().CurrentScene()->Root().CreateChild("Rating");
    e->SetActive(false);
    auto* rating = e->AddComponent<InAppRating>();
    rating->_rateConfig = &rate;
    rating->review = &review;
    rating->isAlreadyCallRateAndReview = &rated;
    int successes = 0;
    rating->rateInAppSuccessEvent.Subscribe([&] { ++successes; });
    e->SetActive(true);
    // Activation registers the component in the config and deactivation must clear it again. The
    // config outlives each row's engine, so a pointer left behind would dangle.
    EXPECT_EQ(rate.Instance, rating);
    rating->RequestRateAndReview(c.directOpen);
    EXPECT_EQ(rated.Value(), c.done);
    EXPECT_EQ(successes, c.done ? 1 : 0);
    EXPECT_EQ(runtime.device().openedUrls.size(), c.opened);
    e->SetActive(false);
    EXPECT_EQ(rate.Instance, nullptr);
  }
}

TEST(Sharing, TheStoreLinkWithTheReferrerAndOnSharedOnlyWhenShared) {
  test::TestRuntime runtime;
  runtime.device().appId = "a.b.c";
  FakeSheet sheet;
  ShareConfig share;
  share.subject = "One Stroke";
  share.storeHost = "https://play.google.com";
  share.sheet = &sheet;
  // The app id is already a query parameter, so the referrer joins with an ampersand.
  EXPECT_EQ(share.GetLink(), std::string(kStorePage) + "&referrer=utm_source=in_app_share");
  int shared = 0;
  share.onShared.Subscribe([&] { ++shared; });
  // Must exist before the calls whose messages it is to catch.
  LogCapture log;
  // Both calls reach the sheet, but only the first, answered with Shared, raises onShared. The
  // second just logs its result and the target name the fake passes.
  share.Share();
  sheet.result = ShareResultKind::NotShared;
  share.Share();
  EXPECT_EQ(shared, 1);
  EXPECT_TRUE(log.Contains("Share result: NotShared, selected app: clipboard"));
  ASSERT_EQ(sheet.shared.size(), 2u);
  EXPECT_EQ(sheet.shared[0].subject, "One Stroke");
  EXPECT_FALSE(sheet.shared[0].image);
}

TEST(Sharing, AScreenshotIsTakenAtTheEndOfTheFrame) {
  test::TestRuntime runtime;
  test::EngineFixture fx;
  FakeSheet sheet;
  ShareConfig share;
  share.sheet = &sheet;
  // Stands in for reading the screen; the width of 4 is then looked for in the request to show
  // that this picture arrived.
  share.captureScreen = [] { return std::optional<Image>(Image(4, 2)); };
  share.ShareWithScreenShoot(fx.runner.engine().CurrentScene()->Root());
  // The call only schedules the capture, and the next frame takes the picture and opens the sheet.
  EXPECT_TRUE(sheet.shared.empty());
  fx.Frames(1);
  ASSERT_EQ(sheet.shared.size(), 1u);
  ASSERT_TRUE(sheet.shared[0].image);
  EXPECT_EQ(sheet.shared[0].image->width, 4);
  EXPECT_EQ(sheet.shared[0].imageName, "Image.png");
  // A second capture must reuse the helper entity that the first one created under the root, so
  // the root still has one child.
  share.ShareWithScreenShoot(fx.runner.engine().CurrentScene()->Root());
  fx.Frames(1);
  EXPECT_EQ(sheet.shared.size(), 2u);
  EXPECT_EQ(fx.runner.engine().CurrentScene()->Root().Children().size(), 1u) << "one helper, kept";
}

TEST(ShareGamePickGif, ShowsFromFiftyWinsPerStepUntilUsed) {
  test::TestRuntime runtime;
  test::EngineFixture fx;
  // The button needs 50 wins per step: at step 1, 49 hides it and 50 shows it; at step 2, 57 is
  // too few and 100 is enough.
  MemoryValue<int> wins{49}, step{1};
  MemoryValue<bool> show{false}, done{false};
  Entity* e = fx.runner.engine().CurrentScene()->Root().CreateChild("Share");
  Entity* button = e->CreateChild("Button");
  e->SetActive(false);
  auto* gif = e->AddComponent<ShareGamePickGif>();
  gif->winCount = &wins;
  gif->indexStepAskShareGamePickHint = &step;
  gif->IsNeedShowShareGamePickHint = &show;
  gif->isDoneClickShareGamePickHint = &done;
  gif->btnShareTf = button;
  e->SetActive(true);
  EXPECT_FALSE(button->activeSelf());
  wins.SetValue(50);
  EXPECT_TRUE(button->activeSelf());
  wins.SetValue(57);
  // NextStep turns step 1 with 57 wins into 2. Storing it hides the button at once, with no frame
  // run, so the component reacts to the value change itself.
  step.SetValue(PopupShareGamePickHint::NextStep(step.Value(), wins.Value()));  // the share prompt closes
  EXPECT_EQ(step.Value(), 2);
  EXPECT_FALSE(button->activeSelf());
  wins.SetValue(100);
  EXPECT_TRUE(button->activeSelf());
  // Marking the hint as used overrides the win count and also clears the saved show flag.
  done.SetValue(true);
  EXPECT_FALSE(button->activeSelf());
  EXPECT_FALSE(show.Value());
  wins.SetValue(500);
  EXPECT_FALSE(button->activeSelf()) << "never again once used";
}

TEST(GpdrInstance2, ConsentDialogInTheRegionElseThePrivacyPage) {
  test::TestRuntime runtime;
  OpenLinkHelper privacy;
  privacy.link = "https://onestroke.app/privacy";
  FakeConsent consent;
  GpdrInstance2 gdpr;
  gdpr.privacyLink = &privacy;
  gdpr.consent = &consent;
  // Outside the region the page opens without a dialog. Inside it the dialog comes first, and the
  // page opens only as a fallback when the dialog reports an error such as FormUnavailable.
  const struct {
    bool region;
    std::string error;
    int dialogs;
    size_t pagesOpened;
  } cases[] = {{false, "", 0, 1}, {true, "", 1, 0}, {true, "FormUnavailable", 1, 1}};
  for (const auto& c : cases) {
    runtime.device().openedUrls.clear();
    // The fake counts across clicks, so each row starts again from 0.
    consent.dialogs = 0;
    consent.region = c.region;
    consent.error = c.error;
    gdpr.ClickPrivacy();
    EXPECT_EQ(consent.dialogs, c.dialogs);
    EXPECT_EQ(runtime.device().openedUrls.size(), c.pagesOpened);
  }
  std::string message;
  consent.region = false;
  gdpr.ManageExistingPrivacySettings([&](bool, const std::string& m) { message = m; });
  EXPECT_EQ(message, "Not user in IsGDPRRegion");
}

}  // namespace
}  // namespace onestroke

namespace onestroke {
namespace {

TEST(SdlShareSheet, SavesThePictureInThePicturesFolderAndSaysWhere) {
  // The fixed time decides the file name: 14:05:09 becomes 14.05.09, with zeros kept. The name
  // starts with the request's subject, not with its imageName.
  test::TestRuntime runtime(DateTime::Of(2026, 12, 20, 14, 5, 9));
  sdl::SdlShareSheet sheet(runtime.dataDir() / "Pictures");
  std::string where;
  ShareRequest request{"One Stroke", "https://a.example/x", Image(8, 8, Color::White()), "Image.png"};
  sheet.Share(request, [&](ShareResultKind, const std::string& target) { where = target; });
  const auto file = runtime.dataDir() / "Pictures" / "One Stroke 2026-12-20 14.05.09.png";
  EXPECT_TRUE(std::filesystem::exists(file));
  // The target text must contain the full path; its other wording is left open.
  EXPECT_NE(where.find(file.string()), std::string::npos) << where;
}

}  // namespace
}  // namespace onestroke
