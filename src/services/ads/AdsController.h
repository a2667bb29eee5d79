// The ad placement policy that every screen calls: interstitials spaced by a minimum interval, the
// click, automatic and next-game placements only after more than five wins and each behind its switch,
// app-open ads kept away from a recent interstitial or rewarded ad; banner, MREC and rewarded calls
// go straight to the ad manager.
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
  IValueRef<int>* winCountAskForShowInterstitial = nullptr;   // the persisted count of won levels
  // The app's real-time clock in seconds since start (not the game clock); set by the app.
  std::function<float()> GetTime = [] { return 0.f; };
  float _lastTimeShowRewardAd = 0;
  // App clock at the last automatic interstitial (in memory): an app-open ad keeps the same spacing
  // from it as from the other full-screen ads, though the automatic show leaves the saved clock alone.
  float _lastTimeShowAutoInterstitial = -1e9f;

  float deltaTimeShowInterstitial() const;
  float _lastTimeShowInterstitial() const;
  bool isAllowShowInterstitialByWinCount() const;
  bool isAllowAOpenAppAdShow() const;
  IAdsManager* iAdsManager() const { return _mediationAdsManager; }

  // Call once at start-up: starts the manager and its open-app check.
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
};

}  // namespace onestroke
