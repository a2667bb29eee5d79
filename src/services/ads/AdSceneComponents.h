// The ad placements' scene components: the play timer that asks for an automatic interstitial, the
// countdown shown before it, the app-open host (which also runs the ad manager's routines), the
// reload switch and the rewarded-ad button.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Text.h"
#include "progress/saved/ValuePorts.h"
#include "services/ads/AdHolders.h"
#include "services/ads/AdsController.h"
#include "widgets/localization/TextLocalizeData.h"

namespace onestroke {

// Counts fixed steps of play while the policy's automatic placement is open (its switch on, enough
// wins) and asks for an automatic interstitial once at least 30 seconds and the configured interval
// have passed and the policy would show one. Any interstitial the policy shows starts the count again.
class AutoShowIntersitialAds : public ComponentOf<AutoShowIntersitialAds> {
 public:
  static constexpr float kShortestIntervalSeconds = 30;

  IValueRef<int>* deltaTimeShowFullAdsAuto = nullptr;  // seconds of play between automatic ads
  AdsController* policy = nullptr;
  Event<> autoShowAdEvent;
  Event<const std::string&> autoAdsNowFireEvent;
  float timeShowAutoAds = 0;  // seconds counted since the last automatic request

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate(float dt) override;

 private:
  int Interval() const { return deltaTimeShowFullAdsAuto ? deltaTimeShowFullAdsAuto->Value() : 0; }
  void autoShowAdInvoke();
  void WriteDebugLine() const;
  Subscription _intervalChanged;
  Subscription _interstitialShown;
};

// The countdown label before an automatic interstitial: "<text> 5s", then autoAdsNowEvent and hide.
class ViewAutoShowAds : public ComponentOf<ViewAutoShowAds> {
 public:
  ViewAutoShowAdsInstance* _viewAutoShowAdsInstance = nullptr;
  ui::Text* label = nullptr;
  const TextLocalizeData* txtTextData = nullptr;
  int countdownTimeSeconds = 5;
  Event<> autoAdsNowEvent;
  float timeCalculate = 2147483648.f;  // seconds left; Show() sets it

  void RequiredBindings(BindingCheck& check) const override;
  void Show();
  void Hide();
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;
  // "<text> <seconds>s", the seconds rounded to the nearest integer, halves to the even one.
  std::string LabelText() const;

 private:
  void showAutoAdsNow();
  void RefreshLabel();
};

// Shows an app-open ad when the game comes back from the background, and records the pause.
class OpenAppAdLogic : public ComponentOf<OpenAppAdLogic> {
 public:
  IValueRef<int>* allowOpenAppAd = nullptr;
  IValueRef<bool>* IsApplicationPaused = nullptr;
  AdsController* _adsController = nullptr;
  OpenAppAdLogicInstance* openAppAdLogicInstance = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool pauseStatus) override;
};

// Lets a level reload ask for an ad, when the setting allows it.
class ShowAdWhenReload : public ComponentOf<ShowAdWhenReload> {
 public:
  IValueRef<int>* allowShowAdWhenReloadLevel = nullptr;
  Event<> showAdEvent;

  bool isCanShowAdWhenReloadLevel() const { return allowShowAdWhenReloadLevel && allowShowAdWhenReloadLevel->Value() > 0; }
  void CheckShowAdWhenReload();
};

// The rewarded-ad button: its look follows the ad's loading; a click shows the ad.
class ButtonReward : public ComponentOf<ButtonReward> {
 public:
  AdsController* _adsController = nullptr;
  Event<> onRewardNotReady, onRewardReady, onRewardOpen, onRewardFailedOpen, onRewardClosed, onRewardSuccess,
      onRewardCancel;

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowReward();
  void CheckAndProcessRewardLoaded();
  void OnDestroy() override;

 private:
  // The callbacks of a show outlive nothing: they go quiet once this button is destroyed.
  std::shared_ptr<ButtonReward*> _self;
  Subscription _rewardLoaded;
};

}  // namespace onestroke
