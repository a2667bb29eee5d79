// The ad layer bound together: network, manager, policy, saved settings and the persistent ad objects.
#include "app/GameAds.h"

#include <charconv>
#include <cmath>

#include "app/GameServices.h"
#include "platform/core/Files.h"
#include "platform/ui/Canvas.h"
#include "services/ads/AdSceneComponents.h"
#include "services/ads/sandbox/SandboxAdDebugger.h"
#include "services/ads/sandbox/SandboxAdScreen.h"
#include "services/ads/sandbox/SandboxConsentDialog.h"

namespace onestroke {

namespace {

// Builds the ad layer over a sandbox network and ties it to the saved settings. Command line
// switches fill an AdsOptions, which is laid over the settings file when the network is
// constructed. The constructor then links manager, controller and saved values by pointer, without
// creating any entity. Start creates the persistent ad entities and initialises the controller, at
// most once and only with ads enabled.
constexpr int kTestAdsSortingOrder = 10000;  // over every screen and popup

// The unit id is the key, so two formats sharing one id would leave a single entry.
std::map<std::string, std::string> FormatsOfUnits(const AdAccount& a) {
  return {{a.BannerAdUnitId, "banner"},     {a.InterstitialAdUnitId, "inter"},
          {a.InterstitialAutoShowAdUnitId, "inter_auto"}, {a.RewardedAdUnitId, "reward"},
          {a.OpenAppAdUnitId, "open_app"},  {a.MrecAdUnitId, "mrec"}};
}

// The whole text must be one finite number: "0.5" passes, while "0.5s", "inf" and an empty text
// give nullopt.
std::optional<double> Number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// Returns an empty string on success, otherwise the message for the first bad value. Options read
// before that value are already stored.
std::string AdsOptions::FromCommandLine(Args& args, AdsOptions& options) {
  if (args.Flag("no-ads")) options.enableAds = false;
  if (args.Flag("ads-debugger")) options.debugger = true;
  if (std::optional<std::string> file = args.Option("ads-settings")) options.settingsFile = *file;
  if (std::optional<std::string> text = args.Option("ads-latency")) {
    const std::optional<double> n = Number(*text);
    if (!n || *n < 0 || *n > 3600) return "--ads-latency takes seconds from 0 to 3600";
    options.latencySeconds = n;
  }
  if (std::optional<std::string> text = args.Option("ads-fill")) {
    const std::optional<double> n = Number(*text);
    if (!n || *n < 0 || *n > 1) return "--ads-fill takes a rate from 0 to 1";
    options.fill = n;
  }
  if (std::optional<std::string> text = args.Option("ads-seed")) {
    const std::optional<double> n = Number(*text);
    // The upper bound is the largest uint32_t, so the cast below cannot overflow; 12.5 is refused
    // because its floor is 12.
    if (!n || *n < 0 || *n > 4294967295.0 || std::floor(*n) != *n) return "--ads-seed takes a whole number";
    options.seed = static_cast<uint32_t>(*n);
  }
  return {};
}

// Values from the command line win over those in the file. The optionals are tested, not their
// numbers, so a fill of 0 still replaces the file's rates.
SandboxAdSettings AdsOptions::SandboxSettings() const {
  SandboxAdSettings settings = SandboxAdSettings::Load(settingsFile.value_or(AppPaths::ContentDir() / "ads" / "sandbox.json"));
  if (latencySeconds) settings.latencySeconds = *latencySeconds;
  if (fill)
    for (const std::string& format : SandboxAdSettings::FormatNames()) settings.fill[format] = *fill;
  if (seed) settings.seed = *seed;
  return settings;
}

// Needs a running engine, as Engine::Current() is dereferenced here.
GameAds::GameAds() : GameAds(Engine::Current()->Shared<AdsOptions>(), Engine::Current()->Shared<PersistedValues>(), *Engine::Current()) {}

GameAds::GameAds(const AdsOptions& options, PersistedValues& values_, Engine& engine)
    : network(options.SandboxSettings(), FormatsOfUnits(account)),
      values(values_),
      manager(network, account),
      _engine(engine) {
  // The callback holds a reference to the engine, which must therefore outlive any pause request
  // from the network.
  network.applicationPause = [&engine](bool pauseStatus) { engine.Pause(pauseStatus); };

  manager.analyticController = &impressions;
  // Manager and controller get addresses of the saved values, so they must not outlive them.
  manager.NeedShowMrecAdConfig = &values.NeedShowMrecAdConfig;
  manager.allowOpenAppAd = &values.allowOpenAppAd;
  manager.IsApplicationPaused = &values.IsApplicationPaused;
  manager.bannerBGColor = Color::FromHex("#DCE3F2");  // a test strip apart from the play screen
  manager.enableAds = options.enableAds;
  manager.useDebugModeTest = options.debugger;
  // Start gives this same object to the persistent OpenAppAdLogic, which is how the manager and
  // that component share it.
  manager.openAppAdLogicInstance = &openAppAdLogicInstance;

  controller._mediationAdsManager = &manager;
  controller.deltaTimeShowInterstitialConfig = &values.deltaTimeShowInterstitialConfig;
  controller.lastTimeShowInterstitial = &values.lastTimeShowInterstitial;
  controller.showAdsClick = &values.showAdsClick;
  controller.showAdsNextGame = &values.showAdsNextGame;
  controller.allowOpenAppAd = &values.allowOpenAppAd;
  controller.winCount = &values.winCount;
  controller.winCountAskForShowInterstitial = &values.winCountAskForShowInterstitial;
  Engine* e = &engine;
  // This clock restarts with each run, which is why Start sets the saved time of the last
  // interstitial back to 0.
  controller.GetTime = [e] { return static_cast<float>(e->time().realtimeSinceStartup); };
}

void GameAds::Start() {
  if (_started || !manager.enableAds) return;  // without ads nothing is set up
  _started = true;
  // Both are readings of this run: a clock value or a pause flag left by the last run means nothing now.
  values.lastTimeShowInterstitial.SetValue(0);
  values.IsApplicationPaused.SetValue(false);

  Entity* ads = _engine.PersistentRoot().CreateChild("Ads");
  ads->SetActive(false);  // components wake once everything is bound
  auto* host = ads->AddComponent<OpenAppAdLogic>();
  host->allowOpenAppAd = &values.allowOpenAppAd;
  host->IsApplicationPaused = &values.IsApplicationPaused;
  host->_adsController = &controller;
  host->openAppAdLogicInstance = &openAppAdLogicInstance;
  Entity* screen = ads->CreateChild("TestAds");
  screen->AddComponent<ui::Canvas>()->sortingOrder = kTestAdsSortingOrder;
  // The ad screen, debugger and consent dialog all work on the one network object the manager
  // uses.
  screen->AddComponent<SandboxAdScreen>()->network = &network;
  screen->CreateChild("AdDebugger")->AddComponent<SandboxAdDebugger>()->network = &network;
  screen->CreateChild("ConsentDialog")->AddComponent<SandboxConsentDialog>()->network = &network;
  // The privacy button asks the network's consent features: our dialog in the consent region.
  if (GameServices* services = _engine.FindShared<GameServices>()) services->privacy.consent = &network;
  ads->SetActive(true);

  // Comes last, once the entities are awake and the values left by the previous run are reset.
  controller.Init(&manager.ShowOpenAppAdIfReadyActionCallBack);
}

// The logger is set before Start, so that it is in place for whatever starting the ads reports. It
// is stored even when ads are disabled and Start returns at once.
void StartAds(Engine& engine, IAnalyticsLogger* analytics) {
  GameAds& ads = engine.Shared<GameAds>();
  ads.impressions.next = analytics;
  ads.Start();
}

}  // namespace onestroke
