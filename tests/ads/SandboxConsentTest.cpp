// The sandbox network's consent features: the region setting, our consent dialog at the network's start
// and from the privacy button, the kept answer and the ads it makes personalised or not.
#include <gtest/gtest.h>

#include "services/ads/sandbox/SandboxAdNetwork.h"
#include "services/sharing/RateConfig.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

SandboxAdSettings InRegion(bool region) {
  SandboxAdSettings s;
  s.consentRegion = region;
  return s;
}

TEST(SandboxConsent, ANewPlayerInTheRegionAnswersBeforeTheNetworkIsReadyAndOnlyOnce) {
  test::TestRuntime runtime;
  int initialised = 0;
  {
    SandboxAdNetwork network(InRegion(true), {});
    network.InitializeSdk([&](const AdSdkConfiguration&) { ++initialised; });
    network.Update(0.1);
    EXPECT_TRUE(network.consentDialogOpen());
    network.Update(5);
    EXPECT_EQ(initialised, 0) << "the network waits for the answer";
    EXPECT_FALSE(network.personalisedAds()) << "no answer is no consent";
    network.AnswerConsent(false);
    network.Update(0.1);
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(network.initialised());
    EXPECT_EQ(network.consent(), false);
    EXPECT_EQ(runtime.prefs().GetInt(SandboxAdNetwork::kConsentKey, -1), 0);
  }
  SandboxAdNetwork nextRun(InRegion(true), {});  // the answer is kept
  nextRun.InitializeSdk([&](const AdSdkConfiguration&) { ++initialised; });
  nextRun.Update(0.1);
  EXPECT_FALSE(nextRun.consentDialogOpen());
  EXPECT_EQ(initialised, 2);
  EXPECT_FALSE(nextRun.personalisedAds());
}

TEST(SandboxConsent, OutsideTheRegionNothingIsAskedAndAdsArePersonalised) {
  test::TestRuntime runtime;
  SandboxAdNetwork network(InRegion(false), {});
  bool initialised = false;
  network.InitializeSdk([&](const AdSdkConfiguration&) { initialised = true; });
  network.Update(0.1);
  EXPECT_TRUE(initialised);
  EXPECT_FALSE(network.consentDialogOpen());
  EXPECT_TRUE(network.personalisedAds());
  EXPECT_FALSE(runtime.prefs().HasKey(SandboxAdNetwork::kConsentKey));
}

TEST(SandboxConsent, ThePrivacyButtonShowsOurDialogInTheRegionAndThePageElsewhere) {
  test::TestRuntime runtime;
  SandboxAdNetwork network(InRegion(true), {});
  OpenLinkHelper page;
  page.link = "https://onestroke.app/privacy";
  GpdrInstance2 privacy;
  privacy.privacyLink = &page;
  privacy.consent = &network;

  std::vector<std::pair<bool, std::string>> results;
  privacy.ManageExistingPrivacySettings([&](bool shown, const std::string& m) { results.emplace_back(shown, m); });
  EXPECT_TRUE(network.consentDialogOpen());
  // A second ask while the dialog is up fails with its error code's name, and leads to the page.
  privacy.ClickPrivacy();
  network.Update(0.1);
  EXPECT_EQ(runtime.device().openedUrls, (std::vector<std::string>{"https://onestroke.app/privacy"}));
  EXPECT_TRUE(results.empty()) << "the first waits for the answer";
  network.AnswerConsent(true);
  network.AnswerConsent(false);  // a second tap after the dialog went changes nothing
  network.Update(0.1);
  EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{true, "The CMP alert was shown successfully."}}));
  EXPECT_EQ(network.consent(), true);
  EXPECT_TRUE(network.personalisedAds());

  network.settings().consentRegion = false;
  runtime.device().openedUrls.clear();
  privacy.ClickPrivacy();
  EXPECT_FALSE(network.consentDialogOpen());
  EXPECT_EQ(runtime.device().openedUrls.size(), 1u);
}

}  // namespace
}  // namespace onestroke
