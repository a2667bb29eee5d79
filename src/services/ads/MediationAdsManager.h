// The game's single front to the ad-mediation network: five formats (banner, two interstitial units,
// rewarded, app-open, medium rectangle), their loads and reloads, shows with the caller's callbacks and
// the impression events. It decides nothing about when an ad is shown (AdsController does); it paces
// its own network calls through a queue that releases one call per second, and backs reloads off after
// failed loads (4, 8, 16, then 32 seconds per format).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "progress/saved/ValuePorts.h"
#include "services/ads/AdHolders.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/IAdsManager.h"
#include "services/analytics/AnalyticController.h"

namespace onestroke {

enum class MediationAdsStatus : int32_t { None = 0, Showing = 1, Hide = 2, ShowAfterAdLoaded = 3 };
const char* MediationAdsStatusName(MediationAdsStatus status);

// The ad account; the defaults are this build's settings.
struct AdAccount {
  AdAccount();
  std::string sdkKey;
  std::string platformName;         // sent as "ad_platform"
  std::string impressionEventName;  // the mediation platform's own impression event
  std::string BannerAdUnitId, InterstitialAdUnitId, InterstitialAutoShowAdUnitId, RewardedAdUnitId,
      OpenAppAdUnitId, MrecAdUnitId;
};

class MediationAdsManager final : public IAdsManager {
 public:
  static constexpr const char* InterstitialKeyConst = "Interstitial";
  static constexpr const char* rewardKeyConst = "Reward";
  static constexpr const char* mrecKeyConst = "Mrec";
  static constexpr const char* OpenAppAdKeyConst = "AppOpen";

  MediationAdsManager(IAdNetwork& network, AdAccount account = {});
  ~MediationAdsManager() override = default;
  MediationAdsManager(const MediationAdsManager&) = delete;
  MediationAdsManager& operator=(const MediationAdsManager&) = delete;

  // Configuration (bound by the app).
  IAnalyticsLogger* analyticController = nullptr;
  IValueRef<int>* NeedShowMrecAdConfig = nullptr;   // MREC enabled when above 0
  IValueRef<int>* allowOpenAppAd = nullptr;         // app-open enabled when above 0; missing counts as enabled
  IValueRef<bool>* IsApplicationPaused = nullptr;   // true while the app is in the background
  Color bannerBGColor{1, 1, 1, 1};
  bool enableAds = true;
  bool useDebugModeTest = false;
  OpenAppAdLogicInstance* openAppAdLogicInstance = nullptr;

  // Run once when the network reports it is initialised.
  Event<> ShowOpenAppAdIfReadyActionCallBack;

  // IAdsManager.
  bool BannerShowing() const override { return _bannerShowing; }
  void Init() override;
  void ShowInterstitial(AdAction open, AdAction failed, AdAction close) override;
  void ShowInterstitialAutoShow(AdAction open, AdAction failed, AdAction close) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowOpenAppAd() override { ShowOpenAppAd({}, {}, {}); }
  void ShowOpenAppAd(AdAction open, AdAction close, AdAction failed);
  bool RewardVideoReady() const override;
  bool InterstitialReady() const override;
  bool InterstitialAutoShowReady() const override;
  bool OpenAppAdReady() const;
  void ShowReward(AdAction open, AdAction failed, AdAction close, AdAction cancel, AdAction success) override;
  float GetBannerHeightInPixels() const override;
  void ShowMrec() override;
  void HideMrec() override;
  bool MrecReady() const override;
  bool FullScreenAdShowing() const override { return _fullScreenAdShowing; }

  bool isAllowAOpenAppAdShow() const;
  bool isGameInForeground() const { return !(IsApplicationPaused && IsApplicationPaused->Value()); }

  // Run-time state, for the scenario tool and the tests.
  MediationAdsStatus currentBannerAdStatus() const { return _currentBannerAdStatus; }
  bool isBannerAdLoadedSuccess() const { return _isBannerAdLoadedSuccess; }
  bool IsMrecReady() const { return _isMrecReady; }
  bool MrecShown() const { return _mrecShown; }
  size_t QueuedCalls() const { return _queueDelayAction ? _queueDelayAction->size() : 0; }
  const std::map<std::string, float>& DelayTimes() const { return _dictionaryDelayTime; }
  const AdAccount& account() const { return _account; }
  // The MREC's top-left corner in dp for the current screen.
  static Vec2 MrecPositionDp();

 private:
  void OnSdkInitialized();
  void InitializeBannerAds();
  void InitializeInterstitialAds();
  void InitializeMRecAds();
  void InitializeRewardedAds();
  void InitializeOpenAppAds();
  void LoadMrecAd();
  void AddToDelayQueue(std::function<void()> action);
  Routine IeUpdateQueueDelayAction();
  void InvokeDelay(float seconds, std::function<void()> callBack);
  void ReloadAdsOnFailed(const std::string& key, std::function<void()> load);
  float GetDelayTime(const std::string& key);
  void IncreaseDelayTime(const std::string& key);
  void TrackAdImpression(const AdInfo& info, const std::string& tag);
  AnalyticsParameters _parametersAnalytics(const AdInfo& info) const;
  std::function<void()> Load(AdFormat format, std::string unit);
  void SetBannerShowing(bool showing);
  // Asks the network to show a full-screen ad; it counts as on screen until it closes or fails.
  void ShowFullScreen(AdFormat format, const std::string& unit);
  void FullScreenAdEnded();
  // Subscribes to one of the network's callbacks for as long as this manager lives.
  template <class E, class F>
  void Listen(E& event, F handler) {
    _networkCallbacks.push_back(event.Connect(std::move(handler)));
  }
  bool MrecEnabled() const { return NeedShowMrecAdConfig && NeedShowMrecAdConfig->Value() > 0; }

  IAdNetwork& _network;
  AdAccount _account;
  bool _isBannerAdLoadedSuccess = false;
  MediationAdsStatus _currentBannerAdStatus = MediationAdsStatus::None;
  bool _bannerShowing = false;
  bool _fullScreenAdShowing = false;
  bool _isMrecReady = false;
  bool _mrecShown = false;
  AdAction _callBackOpenAppAdOpen, _callBackOpenAppAdClose, _callBackAdFailedOpen;
  AdAction _callBackOpenInterstitial, _callBackCloseInterstitial;
  AdAction _callBackRewardOpen, _callBackRewardFailedToOpen, _callBackRewardClose, _callBackRewardCancel,
      _callBackRewardSuccess;
  // A rewarded show waits for its reward; set at each show, cleared by the first reward that arrives,
  // so a duplicate or stray reward callback grants nothing more.
  bool _rewardPending = false;
  bool _rewardGrantedThisShow = false;
  std::map<std::string, float> _dictionaryDelayTime;
  std::unique_ptr<std::deque<std::function<void()>>> _queueDelayAction;
  Subscription _screenChanged;  // keeps the MREC in place when the screen changes
  // Last, so the network's callbacks end before anything they reach goes.
  std::vector<Subscription> _networkCallbacks;
};

}  // namespace onestroke
