// The ad placement policy that every screen calls: interstitials spaced by a minimum interval, the
// click, automatic and next-game placements only after more than `winCountAskForShowInterstitial` wins
// and each behind its switch, app-open ads kept away from a recent interstitial or rewarded ad, and no
// ad the game starts by itself sooner than the interval after the last full-screen ad closed; banner,
// MREC and rewarded calls go straight to the ad manager.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "progress/saved/ValuePorts.h"
#include "services/ads/IAdsManager.h"

namespace onestroke {

class AdsController : public ILogContext {
 public:
  std::string LogName() const override { return "AdsController"; }
  IAdsManager* _mediationAdsManager = nullptr;
  IValueRef<int>* deltaTimeShowInterstitialConfig = nullptr;  // seconds between interstitials
  IValueRef<float>* lastTimeShowInterstitial = nullptr;       // app clock at the last interstitial
  IValueRef<bool>* showAdsClick = nullptr;                    // click and automatic placements
  IValueRef<bool>* showAdsNextGame = nullptr;                 // next-game placement
  IValueRef<int>* allowOpenAppAd = nullptr;                   // app-open ads when above 0
  IValueRef<int>* winCount = nullptr;                         // the persisted count of won levels
  // The wins the placements wait for: interstitials from the win after these (a remote setting).
  IValueRef<int>* winCountAskForShowInterstitial = nullptr;
  // The app's real-time clock in seconds since start (not the game clock); set by the app.
  std::function<float()> GetTime = [] { return 0.f; };
  float _lastTimeShowRewardAd = 0;
  // App clock at the last automatic interstitial (in memory): an app-open ad keeps the same spacing
  // from it as from the other full-screen ads, though the automatic show leaves the saved clock alone.
  float _lastTimeShowAutoInterstitial = -1e9f;
  // App clock when the last full-screen ad (of any kind) left the screen.
  float _lastTimeFullScreenAdClosed = -1e9f;
  // Raised when an interstitial, ordinary or automatic, is asked to show (the play timer starts again).
  Event<> OnInterstitialShown;

  float deltaTimeShowInterstitial() const;
  float _lastTimeShowInterstitial() const;
  int winsBeforeInterstitials() const;  // the setting, 5 while unbound
  bool isAllowShowInterstitialByWinCount() const;
  // `showAdsClick` is on and the player has won enough: the click and automatic placements may show
  // (the automatic one's play timer counts).
  bool isShowAdsClickOpen() const;
  // Whether ShowInterstitialByAuto would show an ad now (a countdown promises one).
  bool WillShowInterstitialByAuto() const;
  bool isAllowAOpenAppAdShow() const;
  IAdsManager* iAdsManager() const { return _mediationAdsManager; }

  // Call once at start-up: starts the manager and its open-app check, and follows its full-screen ads.
  // `showOpenAppAdIfReady` is the manager's initialised hook (MediationAdsManager::ShowOpenAppAdIfReadyActionCallBack).
  void Init(Event<>* showOpenAppAdIfReady);
  void ShowOpenAppAdIfReadyActionCallback();
  void ShowInterstitial();
  void ShowInterstitialAutoShow();
  void ShowInterstitialByClick();
  void ShowInterstitialByAuto();
  void ShowInterstitialByNextGame();
  void ShowBanner();
  void HideBanner();
  void ShowReward(AdAction open, AdAction failed, AdAction close, AdAction cancel, AdAction success);
  bool RewardVideoReady() const;
  // `handler` runs whenever a rewarded ad loads, until the returned handle is reset or goes.
  Subscription registerOnRewardLoaded(std::function<void()> handler);
  void ShowMrec();
  void HideMrec();
  bool MrecReady() const;

 private:
  Subscription _openAppReady;  // the manager's initialised hook
  Subscription _fullScreenClosed;
  // No full-screen ad on screen, and `now` at least the interval after the last one closed (beyond it
  // when `strictly`).
  bool SpacedFromClosedAds(float now, bool strictly) const;
  bool OrdinaryInterstitialAllowed(float now) const;
  bool AutomaticInterstitialAllowed(float now) const;
};

}  // namespace onestroke
