// The ad placements' scene components.
#include "services/ads/AdSceneComponents.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "services/ads/AdSwitches.h"

namespace onestroke {

// ---- AutoShowIntersitialAds ----

void AutoShowIntersitialAds::RequiredBindings(BindingCheck& check) const {
  // Required because OnEnable and FixedUpdate use it without a test. The interval may stay
  // unbound: Interval() then gives 0 and the shortest interval alone decides.
  check(policy, "policy");
}

void AutoShowIntersitialAds::OnEnable() {
  if (deltaTimeShowFullAdsAuto)
    _intervalChanged = deltaTimeShowFullAdsAuto->OnDataChanged().Connect([this](int) { WriteDebugLine(); });
  _interstitialShown = policy->OnInterstitialShown.Connect([this] { timeShowAutoAds = 0; });
  WriteDebugLine();
}

void AutoShowIntersitialAds::OnDisable() {
  _intervalChanged.Reset();
  _interstitialShown.Reset();
}

void AutoShowIntersitialAds::FixedUpdate(float dt) {
  if (!policy->isShowAdsClickOpen()) return;
  timeShowAutoAds += dt;
  // An interval of 20 still waits for 30 seconds, while one of 90 waits for 90. If the policy
  // declines, the count is kept and goes on growing, so the request goes out on the first step at
  // which the policy agrees.
  if (timeShowAutoAds >= kShortestIntervalSeconds && timeShowAutoAds >= static_cast<float>(Interval()) &&
      policy->WillShowInterstitialByAuto())
    autoShowAdInvoke();
}

void AutoShowIntersitialAds::autoShowAdInvoke() {
  autoShowAdEvent.Raise();
  autoAdsNowFireEvent.Raise(fmt::format("AutoShowFullAd_{}_{}", "False", Interval()));
  // Starts the next wait even if no interstitial follows the request; otherwise the next fixed
  // step could ask again.
  timeShowAutoAds = 0;
}

void AutoShowIntersitialAds::WriteDebugLine() const {
  Log::Info(fmt::format("AutoShowFullAd_{}_{}|{}", "False", Interval(), timeShowAutoAds), this);
}

// ---- ViewAutoShowAds ----

void ViewAutoShowAds::RequiredBindings(BindingCheck& check) const {
  check(_viewAutoShowAdsInstance, "_viewAutoShowAdsInstance");
  check(label, "label");
}

void ViewAutoShowAds::Show() {
  // Set before the entity is activated, so the countdown never resumes from an earlier run's
  // remainder.
  timeCalculate = static_cast<float>(countdownTimeSeconds);
  entity().SetActive(true);
  RefreshLabel();
}

void ViewAutoShowAds::Hide() { entity().SetActive(false); }

void ViewAutoShowAds::OnEnable() {
  _viewAutoShowAdsInstance->Instance = this;
}

void ViewAutoShowAds::OnDisable() {
  // Clears the holder only if it still points here, so a view enabled later keeps its place when
  // this one is disabled.
  if (_viewAutoShowAdsInstance->Instance == this) _viewAutoShowAdsInstance->Instance = nullptr;
}

void ViewAutoShowAds::Update(float dt) {
  timeCalculate -= dt;
  if (timeCalculate <= 0) showAutoAdsNow();
  RefreshLabel();
}

std::string ViewAutoShowAds::LabelText() const {
  const std::string text = txtTextData ? txtTextData->GetText().value_or("") : std::string();
  // With the default rounding mode, both 4.5 and 3.5 seconds left are written as "4s".
  return fmt::format("{} {}s", text, static_cast<long long>(std::nearbyint(timeCalculate)));
}

void ViewAutoShowAds::showAutoAdsNow() {
  autoAdsNowEvent.Raise();
  Hide();
}

void ViewAutoShowAds::RefreshLabel() {
  if (ONESTROKE_BOUND(label)) label->text = LabelText();
}

// ---- OpenAppAdLogic ----

void OpenAppAdLogic::OnEnable() {
  if (openAppAdLogicInstance) openAppAdLogicInstance->Instance = this;
}

void OpenAppAdLogic::OnDisable() {
  if (openAppAdLogicInstance && openAppAdLogicInstance->Instance == this) openAppAdLogicInstance->Instance = nullptr;
}

void OpenAppAdLogic::OnApplicationPause(bool pauseStatus) {
  // Only the return from the background can show an ad. The pause value is written afterwards, so
  // during this call it still holds what it held before.
  if (OpenAppAdsSwitchedOn(allowOpenAppAd) && !pauseStatus && _adsController)
    _adsController->ShowOpenAppAdIfReadyActionCallback();
  if (IsApplicationPaused) IsApplicationPaused->SetValue(pauseStatus);
}

// ---- ShowAdWhenReload ----

void ShowAdWhenReload::CheckShowAdWhenReload() {
  if (isCanShowAdWhenReloadLevel()) showAdEvent.Raise();
}

// ---- ButtonReward ----

void ButtonReward::RequiredBindings(BindingCheck& check) const { check(_adsController, "_adsController"); }

void ButtonReward::OnEnable() {
  // The subscription below reports later loads only, so the present state is raised first to cover
  // an ad that is already loaded.
  CheckAndProcessRewardLoaded();
  _rewardLoaded = _adsController->registerOnRewardLoaded([this] { CheckAndProcessRewardLoaded(); });
}

void ButtonReward::OnDisable() { _rewardLoaded.Reset(); }

void ButtonReward::ShowReward() {
  if (!ONESTROKE_BOUND(_adsController)) {
    onRewardFailedOpen.Raise();
    return;
  }
  // A copied button shares the original's _self, which points at the original; without this test
  // its callbacks would raise the original's events.
  if (!_self || *_self != this) _self = std::make_shared<ButtonReward*>(this);  // a copy starts its own
  // The callbacks hold a weak reference, so a show in progress doesn't keep _self alive. Disabling
  // the button leaves _self alone, and callbacks still arrive then.
  auto raise = [self = std::weak_ptr<ButtonReward*>(_self)](Event<> ButtonReward::*event) -> AdAction {
    return [self, event] {
      if (auto button = self.lock(); button && *button) ((**button).*event).Raise();
    };
  };
  _adsController->ShowReward(raise(&ButtonReward::onRewardOpen), raise(&ButtonReward::onRewardFailedOpen),
                             raise(&ButtonReward::onRewardClosed), raise(&ButtonReward::onRewardCancel),
                             raise(&ButtonReward::onRewardSuccess));
}

void ButtonReward::OnDestroy() {
  // Releasing _self isn't enough when a copy shares it, as lock() would still succeed; the null
  // pointer makes the callbacks do nothing. A copy that hasn't started its own leaves the
  // original's pointer untouched.
  if (_self && *_self == this) *_self = nullptr;
  _self.reset();
}

void ButtonReward::CheckAndProcessRewardLoaded() {
  // Exactly one of the two events is raised on each check, even if the state hasn't changed, so
  // listeners must accept repeats.
  if (_adsController && _adsController->RewardVideoReady())
    onRewardReady.Raise();
  else
    onRewardNotReady.Raise();
}

}  // namespace onestroke
