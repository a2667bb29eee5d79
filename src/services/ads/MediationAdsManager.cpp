// The ad manager: format set-up, the paced call queue, the reload back-off, shows and impressions.
#include "services/ads/MediationAdsManager.h"

#include "AdBuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "services/ads/AdSwitches.h"
#include "services/ads/AdSceneComponents.h"
#include "widgets/common/MyUtil.h"

namespace onestroke {

namespace {
constexpr float kFirstReloadDelaySeconds = 4;
// Tested before doubling, so the delay can pass it once: 4, 8, 16, 32, and then 32 stays.
constexpr float kLongestReloadDelayBeforeDoubling = 30;  // a delay below this doubles after each failure
constexpr float kQueueTickSeconds = 1;

// Calling an empty std::function throws, and callers may pass empty actions, so stored callbacks
// are run through here.
void Run(const AdAction& action) {
  if (action) action();
}

std::string WithCode(const char* text, const AdError& error) { return text + std::string(AdErrorCodeName(error.code)); }
}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new status. The return after it covers values outside the enum.
const char* MediationAdsStatusName(MediationAdsStatus status) {
  switch (status) {
    case MediationAdsStatus::None: return "None";
    case MediationAdsStatus::Showing: return "Showing";
    case MediationAdsStatus::Hide: return "Hide";
    case MediationAdsStatus::ShowAfterAdLoaded: return "ShowAfterAdLoaded";
  }
  return "None";
}

// Takes the ids from the build settings; a different account can be handed to the manager's
// constructor instead.
AdAccount::AdAccount()
    : sdkKey(build::kAdSdkKey),
      platformName(build::kAdPlatformName),
      impressionEventName(build::kAdImpressionEventName),
      BannerAdUnitId(build::kBannerAdUnitId),
      InterstitialAdUnitId(build::kInterstitialAdUnitId),
      InterstitialAutoShowAdUnitId(build::kInterstitialAutoShowAdUnitId),
      RewardedAdUnitId(build::kRewardedAdUnitId),
      OpenAppAdUnitId(build::kOpenAppAdUnitId),
      MrecAdUnitId(build::kMrecAdUnitId) {}

MediationAdsManager::MediationAdsManager(IAdNetwork& network, AdAccount account)
    : _network(network), _account(std::move(account)) {}

// ---- Set-up ----

void MediationAdsManager::Init() {
  // With ads off the SDK is never started from here, so none of the formats is set up.
  if (!enableAds) return;
  _isBannerAdLoadedSuccess = false;
  _currentBannerAdStatus = MediationAdsStatus::None;
  _network.SetSdkKey(_account.sdkKey);
  // The formats wait for this callback, as they may only be used once the SDK has started.
  _network.InitializeSdk([this](const AdSdkConfiguration&) { OnSdkInitialized(); });
}

// Queues the set-up of each format instead of running it here, so the queue spreads the calls a
// second or more apart. The order is banner, interstitials, MREC if enabled, rewarded, then
// app-open if its switch allows it.
void MediationAdsManager::OnSdkInitialized() {
  AddToDelayQueue([this] { InitializeBannerAds(); });
  AddToDelayQueue([this] { InitializeInterstitialAds(); });
  if (MrecEnabled()) AddToDelayQueue([this] { InitializeMRecAds(); });
  AddToDelayQueue([this] { InitializeRewardedAds(); });
  if (isAllowAOpenAppAdShow()) AddToDelayQueue([this] { InitializeOpenAppAds(); });
  Listen(_network.Callbacks(AdFormat::AppOpen).onHidden, [this](const std::string& unit, const AdInfo&) {
    AddToDelayQueue(Load(AdFormat::AppOpen, unit));
  });
  // Tells the placement policy that the SDK is up; AdsController answers with its app-open check.
  ShowOpenAppAdIfReadyActionCallBack.Raise();
  if (useDebugModeTest) _network.ShowMediationDebugger();
}

// Builds the load call without running it. The unit is copied into the closure because the string
// a network callback hands over may be gone by the time the queue gets to it.
std::function<void()> MediationAdsManager::Load(AdFormat format, std::string unit) {
  return [this, format, unit = std::move(unit)] { _network.LoadAd(format, unit); };
}

void MediationAdsManager::InitializeBannerAds() {
  AdCallbacks& c = _network.Callbacks(AdFormat::Banner);
  Listen(c.onLoaded, [this](const std::string&, const AdInfo& info) {
    // Must be set before the ShowBanner call below, which would otherwise only park the request
    // again.
    _isBannerAdLoadedSuccess = true;
    // A request made before the load is carried out now. ShowBanner moves the status to Showing,
    // so the next line counts this same load as an impression; a load that arrives while the
    // banner is hidden is not counted.
    if (_currentBannerAdStatus == MediationAdsStatus::ShowAfterAdLoaded) ShowBanner();
    if (_currentBannerAdStatus == MediationAdsStatus::Showing) TrackAdImpression(info, "banner");
  });
  Listen(c.onLoadFailed, [](const std::string&, const AdError& e) {
    Log::Info(WithCode("Banner ad failed to load with error code: ", e));
  });
  Listen(c.onClicked, [](const std::string&, const AdInfo&) { Log::Info("Banner ad clicked"); });
  Listen(c.onRevenuePaid, [](const std::string&, const AdInfo&) { Log::Info("Banner ad revenue paid"); });
  // Comes after the listeners, so that no load result is missed.
  _network.CreateBanner(_account.BannerAdUnitId, bannerBGColor);
}

// Both interstitial units share one set of callbacks, so the handlers reload whichever `unit` they
// are given rather than a fixed one.
void MediationAdsManager::InitializeInterstitialAds() {
  AdCallbacks& c = _network.Callbacks(AdFormat::Interstitial);
  Listen(c.onLoaded, [](const std::string&, const AdInfo&) { Log::Info("Interstitial loaded"); });
  Listen(c.onDisplayed, [this](const std::string&, const AdInfo& info) {
    Run(_callBackOpenInterstitial);
    TrackAdImpression(info, "inter");
  });
  Listen(c.onLoadFailed, [this](const std::string& unit, const AdError&) {
    // The two units also share one back-off key: if both fail in turn from the start, the first
    // waits 4 seconds and the second 8.
    ReloadAdsOnFailed(InterstitialKeyConst, Load(AdFormat::Interstitial, unit));
  });
  Listen(c.onDisplayFailed, [this](const std::string& unit, const AdError& e, const AdInfo&) {
    Log::Info(WithCode("Interstitial failed to display with error code: ", e));
    // A failed display must end the show as well, or `_fullScreenAdShowing` would stay true and
    // the policy would refuse its later ads.
    FullScreenAdEnded();
    AddToDelayQueue(Load(AdFormat::Interstitial, unit));
  });
  Listen(c.onHidden, [this](const std::string& unit, const AdInfo&) {
    // The close action runs while `_fullScreenAdShowing` is still true; only the next call clears
    // it and lets the policy note the time. A shown ad is used up, so the same unit is then loaded
    // again.
    Run(_callBackCloseInterstitial);
    FullScreenAdEnded();
    AddToDelayQueue(Load(AdFormat::Interstitial, unit));
  });
  Listen(c.onRevenuePaid, [](const std::string&, const AdInfo&) { Log::Info("Interstitial revenue paid"); });
  _network.LoadAd(AdFormat::Interstitial, _account.InterstitialAdUnitId);
  _network.LoadAd(AdFormat::Interstitial, _account.InterstitialAutoShowAdUnitId);
}

void MediationAdsManager::InitializeMRecAds() {
  LoadMrecAd();
  // A window that changes its size (or a phone turned) moves the MREC to its place on the new screen.
  _screenChanged = Screen::onChanged().Connect(
      [this] { _network.UpdateMrecPosition(_account.MrecAdUnitId, MrecPositionDp()); });
  AdCallbacks& c = _network.Callbacks(AdFormat::Mrec);
  Listen(c.onLoaded, [this](const std::string&, const AdInfo&) { _isMrecReady = true; });
  Listen(c.onLoadFailed, [this](const std::string&, const AdError&) {
    // Until another load succeeds, MrecReady answers false.
    _isMrecReady = false;
    ReloadAdsOnFailed(mrecKeyConst, [this] { LoadMrecAd(); });
  });
  // Clicks, revenue, expanding and collapsing need nothing.
}

void MediationAdsManager::InitializeRewardedAds() {
  AdCallbacks& c = _network.Callbacks(AdFormat::Rewarded);
  Listen(c.onLoaded, [this](const std::string&, const AdInfo&) {
    Log::Info("Rewarded ad loaded");
    // Passes the load on to the handlers added through AdsController::registerOnRewardLoaded.
    OnRewardLoaded.Raise();
  });
  Listen(c.onLoadFailed, [this](const std::string& unit, const AdError& e) {
    Log::Info(WithCode("Rewarded ad failed to load with error code: ", e));
    ReloadAdsOnFailed(rewardKeyConst, Load(AdFormat::Rewarded, unit));
  });
  Listen(c.onDisplayFailed, [this](const std::string& unit, const AdError& e, const AdInfo&) {
    Log::Info(WithCode("Rewarded ad failed to display with error code: ", e));
    // Closes the reward window first, so a reward reported after a failed display grants nothing.
    _rewardPending = false;
    Run(_callBackRewardFailedToOpen);
    FullScreenAdEnded();
    AddToDelayQueue(Load(AdFormat::Rewarded, unit));
  });
  Listen(c.onDisplayed, [this](const std::string&, const AdInfo& info) {
    Log::Info("Rewarded ad displayed");
    Run(_callBackRewardOpen);
    TrackAdImpression(info, "reward");
  });
  Listen(c.onClicked, [](const std::string&, const AdInfo&) { Log::Info("Rewarded ad clicked"); });
  Listen(c.onHidden, [this](const std::string& unit, const AdInfo&) {
    Log::Info("Rewarded ad dismissed");
    // Closed before the reward: the player skipped the video.
    Run(_rewardGrantedThisShow ? _callBackRewardClose : _callBackRewardCancel);
    FullScreenAdEnded();
    AddToDelayQueue(Load(AdFormat::Rewarded, unit));
  });
  Listen(c.onReceivedReward, [this](const std::string&, const AdReward&, const AdInfo&) {
    Log::Info("Rewarded ad received reward");
    // `_rewardPending` is set by ShowReward and cleared by the first reward, so a repeated report
    // runs the success action only once.
    if (!_rewardPending) return;  // one reward per completed video
    _rewardPending = false;
    // Remembered until the ad is hidden, where it picks the close action over the cancel action.
    _rewardGrantedThisShow = true;
    Run(_callBackRewardSuccess);
  });
  Listen(c.onRevenuePaid, [](const std::string&, const AdInfo&) { Log::Info("Rewarded ad revenue paid"); });
  _network.LoadAd(AdFormat::Rewarded, _account.RewardedAdUnitId);
}

void MediationAdsManager::InitializeOpenAppAds() {
  AdCallbacks& c = _network.Callbacks(AdFormat::AppOpen);
  Listen(c.onLoaded, [](const std::string&, const AdInfo&) { Log::Info("AppOpenAd ad loaded"); });
  Listen(c.onLoadFailed, [this](const std::string& unit, const AdError& e) {
    Log::Info(WithCode("AppOpenAd ad failed to load with error code: ", e));
    ReloadAdsOnFailed(OpenAppAdKeyConst, Load(AdFormat::AppOpen, unit));
  });
  Listen(c.onDisplayFailed, [this](const std::string& unit, const AdError& e, const AdInfo&) {
    Log::Info(WithCode("AppOpenAd ad failed to display with error code: ", e));
    // The failure action runs before the show is marked as ended, in the same order as for
    // rewarded ads.
    Run(_callBackAdFailedOpen);
    FullScreenAdEnded();
    AddToDelayQueue(Load(AdFormat::AppOpen, unit));
  });
  Listen(c.onDisplayed, [this](const std::string&, const AdInfo& info) {
    Log::Info("AppOpenAd ad displayed");
    Run(_callBackOpenAppAdOpen);
    TrackAdImpression(info, "open_app");
  });
  Listen(c.onClicked, [](const std::string&, const AdInfo&) { Log::Info("AppOpenAd ad clicked"); });
  Listen(c.onHidden, [this](const std::string& unit, const AdInfo&) {
    Log::Info("AppOpenAd ad dismissed");
    Run(_callBackOpenAppAdClose);
    FullScreenAdEnded();
    AddToDelayQueue(Load(AdFormat::AppOpen, unit));
  });
  Listen(c.onRevenuePaid, [](const std::string&, const AdInfo&) { Log::Info("AppOpenAd ad received reward"); });
  _network.LoadAd(AdFormat::AppOpen, _account.OpenAppAdUnitId);
}

// ---- Pacing and back-off ----

void MediationAdsManager::AddToDelayQueue(std::function<void()> action) {
  // The queue and the routine that empties it are created together on first use, so later calls
  // only append and no second routine doubles the pace.
  if (!_queueDelayAction) {
    _queueDelayAction = std::make_unique<std::deque<std::function<void()>>>();
    if (openAppAdLogicInstance && openAppAdLogicInstance->Instance)
      openAppAdLogicInstance->Instance->StartRoutine(IeUpdateQueueDelayAction());
    else
      Log::Warning("The ad call queue has no host: queued ad calls will not run");
  }
  _queueDelayAction->push_back(std::move(action));
}

// Runs at most one queued call per tick, in the order they were added. It never finishes: an empty
// queue is simply looked at again a second later.
Routine MediationAdsManager::IeUpdateQueueDelayAction() {
  while (true) {
    if (!_queueDelayAction->empty()) {
      // The action is moved out and popped before it runs, because it may itself add to the queue.
      std::function<void()> action = std::move(_queueDelayAction->front());
      _queueDelayAction->pop_front();
      if (action) action();
    }
    co_await WaitSeconds(kQueueTickSeconds);
  }
}

// Without a host the callback is dropped, not run early.
void MediationAdsManager::InvokeDelay(float seconds, std::function<void()> callBack) {
  OpenAppAdLogic* host = openAppAdLogicInstance ? openAppAdLogicInstance->Instance : nullptr;
  if (!host) return;
  // The lambda captures nothing and takes its values as parameters, because a coroutine keeps its
  // parameters in its own frame. Captures would live in the temporary closure, which is gone
  // before the wait ends.
  host->StartRoutine([](float wait, std::function<void()> then) -> Routine {
    co_await WaitSeconds(wait);
    if (then) then();
  }(seconds, std::move(callBack)));
}

// Waits out the delay for this key and then joins the queue, so a retry is paced like every other
// queued call and can start a little later than the delay says.
void MediationAdsManager::ReloadAdsOnFailed(const std::string& key, std::function<void()> load) {
  // A failure in the background schedules no retry and leaves the delay as it was.
  if (!isGameInForeground()) return;
  const float delay = GetDelayTime(key);
  InvokeDelay(delay, [this, load = std::move(load)] { AddToDelayQueue(load); });
  // Raised after the present delay was read, so the first failure waits 4 seconds and the second
  // 8.
  IncreaseDelayTime(key);
}

float MediationAdsManager::GetDelayTime(const std::string& key) {
  // try_emplace stores the first delay only for a new key and otherwise returns the one already
  // there.
  auto [it, inserted] = _dictionaryDelayTime.try_emplace(key, kFirstReloadDelaySeconds);
  return it->second;
}

void MediationAdsManager::IncreaseDelayTime(const std::string& key) {
  // Relies on GetDelayTime having created the entry: operator[] would start a new key at 0, and
  // doubling 0 leaves 0.
  float& delay = _dictionaryDelayTime[key];
  if (delay < kLongestReloadDelayBeforeDoubling) delay *= 2;
}

// ---- Shows ----

void MediationAdsManager::ShowInterstitial(AdAction open, AdAction /*failed*/, AdAction close) {
  if (!InterstitialReady()) return;
  // Both interstitial shows write the same pair of callbacks, which the shared handlers run. They
  // are stored before the network is asked, so they are in place when it reports.
  _callBackOpenInterstitial = std::move(open);
  _callBackCloseInterstitial = std::move(close);
  ShowFullScreen(AdFormat::Interstitial, _account.InterstitialAdUnitId);
}

void MediationAdsManager::ShowInterstitialAutoShow(AdAction open, AdAction /*failed*/, AdAction close) {
  if (!InterstitialReady()) return;  // the ordinary unit, as the policy expects both loaded
  _callBackOpenInterstitial = std::move(open);
  _callBackCloseInterstitial = std::move(close);
  ShowFullScreen(AdFormat::Interstitial, _account.InterstitialAutoShowAdUnitId);
}

bool MediationAdsManager::InterstitialReady() const {
  return _network.IsAdReady(AdFormat::Interstitial, _account.InterstitialAdUnitId);
}
bool MediationAdsManager::InterstitialAutoShowReady() const {
  return _network.IsAdReady(AdFormat::Interstitial, _account.InterstitialAutoShowAdUnitId);
}
bool MediationAdsManager::RewardVideoReady() const {
  return _network.IsAdReady(AdFormat::Rewarded, _account.RewardedAdUnitId);
}
bool MediationAdsManager::OpenAppAdReady() const {
  return _network.IsAdReady(AdFormat::AppOpen, _account.OpenAppAdUnitId);
}

void MediationAdsManager::ShowReward(AdAction open, AdAction failed, AdAction close, AdAction cancel,
                                     AdAction success) {
  // A refused show runs `failed` at once and leaves the stored callbacks and flags untouched.
  if (!RewardVideoReady()) {
    Run(failed);
    return;
  }
  _callBackRewardOpen = std::move(open);
  _callBackRewardFailedToOpen = std::move(failed);
  _callBackRewardClose = std::move(close);
  _callBackRewardCancel = std::move(cancel);
  _callBackRewardSuccess = std::move(success);
  // Both flags are reset before the show, so a grant from the previous video cannot make a skipped
  // one count as completed.
  _rewardPending = true;
  _rewardGrantedThisShow = false;
  ShowFullScreen(AdFormat::Rewarded, _account.RewardedAdUnitId);
}

void MediationAdsManager::ShowOpenAppAd(AdAction open, AdAction close, AdAction failed) {
  if (OpenAppAdReady()) {
    _callBackOpenAppAdOpen = std::move(open);
    _callBackOpenAppAdClose = std::move(close);
    _callBackAdFailedOpen = std::move(failed);
    ShowFullScreen(AdFormat::AppOpen, _account.OpenAppAdUnitId);
    return;
  }
  // Nothing to show: a load is queued for a later attempt, and the caller hears of the failure at
  // once instead of waiting for it.
  AddToDelayQueue(Load(AdFormat::AppOpen, _account.OpenAppAdUnitId));
  Run(failed);
}

// Decides whether the app-open format is set up at all. The spacing from other ads is judged
// separately by the method of the same name in AdsController.
bool MediationAdsManager::isAllowAOpenAppAdShow() const {
  return enableAds && !_account.OpenAppAdUnitId.empty() && OpenAppAdsSwitchedOn(allowOpenAppAd);
}

void MediationAdsManager::ShowFullScreen(AdFormat format, const std::string& unit) {
  // Set before the network call, so a failure reported from inside ShowAd is not overwritten
  // afterwards.
  _fullScreenAdShowing = true;
  _network.ShowAd(format, unit);
}

// Clears the flag before raising the event, so listeners see the screen as free. AdsController
// restarts its spacing here, after a failed display as well as after a close.
void MediationAdsManager::FullScreenAdEnded() {
  _fullScreenAdShowing = false;
  OnFullScreenAdClosed.Raise();
}

// ---- Banner ----

void MediationAdsManager::SetBannerShowing(bool showing) {
  // Repeated shows or hides raise nothing, so listeners such as the banner band hear only real
  // changes.
  if (_bannerShowing == showing) return;
  _bannerShowing = showing;
  OnBannerShowingChanged.Raise(showing);
}

void MediationAdsManager::ShowBanner() {
  if (!_isBannerAdLoadedSuccess) {
    // Only the wish is recorded; the banner's load handler calls this method again once there is
    // something to show.
    _currentBannerAdStatus = MediationAdsStatus::ShowAfterAdLoaded;
    return;
  }
  _network.ShowBanner(_account.BannerAdUnitId);
  _currentBannerAdStatus = MediationAdsStatus::Showing;
  SetBannerShowing(true);
}

void MediationAdsManager::HideBanner() {
  _network.HideBanner(_account.BannerAdUnitId);
  // Also cancels a show still waiting for its load, since the load handler acts only on
  // ShowAfterAdLoaded.
  _currentBannerAdStatus = MediationAdsStatus::Hide;
  SetBannerShowing(false);
}

float MediationAdsManager::GetBannerHeightInPixels() const {
  return _network.GetBannerLayout(_account.BannerAdUnitId).height;
}

// ---- Medium rectangle ----

Vec2 MediationAdsManager::MrecPositionDp() {
  const float W = static_cast<float>(Screen::width());
  const float S = Screen::safeArea().height;
  const float x = MyUtil::pixelToDp((W - MyUtil::dpToPixel(300)) * 0.5f);
  const float y = MyUtil::pixelToDp(S) - 250 - (W / MyUtil::dpToPixel(320) * 50 + 15);
  return {x, y};
}

// Serves both the first load and the retries, working out the position anew each time.
void MediationAdsManager::LoadMrecAd() { _network.CreateMrec(_account.MrecAdUnitId, MrecPositionDp()); }

void MediationAdsManager::ShowMrec() {
  if (!MrecEnabled()) return;
  _network.ShowMrec(_account.MrecAdUnitId);
  _mrecShown = true;
}

void MediationAdsManager::HideMrec() {
  _network.HideMrec(_account.MrecAdUnitId);
  _mrecShown = false;
}

// Both conditions count: a loaded MREC is still reported as not ready while the format is
// disabled.
bool MediationAdsManager::MrecReady() const { return MrecEnabled() && _isMrecReady; }

// ---- Impressions ----

void MediationAdsManager::TrackAdImpression(const AdInfo& info, const std::string& tag) {
  Log::Info("TrackAdImpression:" + tag + "|" + info.adUnitIdentifier);
  // Without analytics the impression is only logged.
  if (!analyticController) return;
  analyticController->LogEvent("ad_impression", _parametersAnalytics(info));
  // The same values go out a second time under the account's own event name; `tag` appears only in
  // the log.
  analyticController->LogEvent(_account.impressionEventName, _parametersAnalytics(info));
}

// The revenue is passed on as the network reports it, with the currency fixed to USD and no
// conversion.
AnalyticsParameters MediationAdsManager::_parametersAnalytics(const AdInfo& info) const {
  return {{"ad_platform", _account.platformName},
          {"ad_source", info.networkName},
          {"ad_unit_name", info.adUnitIdentifier},
          {"value", info.revenue},
          {"currency", std::string("USD")}};
}

}  // namespace onestroke
