// The placement policy: spacing, win-count gates, placement switches and the app-open check.
#include "services/ads/AdsController.h"

#include <fmt/format.h>

#include "platform/core/Check.h"
#include "platform/core/Log.h"
#include "services/ads/AdSwitches.h"

namespace onestroke {

namespace {
constexpr int kWinsBeforeInterstitials = 5;  // while the setting is unbound: from the sixth win on
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

// While the setting is unbound the interval is 0, so the `>=` checks pass at once. It is read
// again on each call, so a changed setting counts from the next check.
float AdsController::deltaTimeShowInterstitial() const {
  return deltaTimeShowInterstitialConfig ? static_cast<float>(deltaTimeShowInterstitialConfig->Value()) : 0.f;
}

// Falls back to 0, the start of the app clock: with an interval of 30, an unbound clock holds
// interstitials back for the first 30 seconds.
float AdsController::_lastTimeShowInterstitial() const {
  return lastTimeShowInterstitial ? lastTimeShowInterstitial->Value() : 0.f;
}

int AdsController::winsBeforeInterstitials() const {
  return winCountAskForShowInterstitial ? winCountAskForShowInterstitial->Value() : kWinsBeforeInterstitials;
}

// An unbound count opens the gate. A bound one must be strictly above the setting: with 3, the
// third win is refused and the fourth passes.
bool AdsController::isAllowShowInterstitialByWinCount() const {
  return !winCount || winCount->Value() > winsBeforeInterstitials();
}

// An unbound switch reads as off, the opposite of the unbound win count.
bool AdsController::isShowAdsClickOpen() const {
  return showAdsClick && showAdsClick->Value() && isAllowShowInterstitialByWinCount();
}

bool AdsController::SpacedFromClosedAds(float now, bool strictly) const {
  // An ad still on screen refuses at once, because the close time below still belongs to an
  // earlier ad.
  if (_mediationAdsManager && _mediationAdsManager->FullScreenAdShowing()) return false;
  const float since = now - _lastTimeFullScreenAdClosed;
  return strictly ? since > deltaTimeShowInterstitial() : since >= deltaTimeShowInterstitial();
}

// Uses the manager without a null test, so callers must have tested it. The interval has to pass
// both since the last saved show and since the last close.
bool AdsController::OrdinaryInterstitialAllowed(float now) const {
  return _mediationAdsManager->InterstitialReady() && now - _lastTimeShowInterstitial() >= deltaTimeShowInterstitial() &&
         SpacedFromClosedAds(now, false);
}

// Strict on both clocks: with an interval of 30, exactly 30 seconds lets an ordinary interstitial
// through but refuses an automatic one.
bool AdsController::AutomaticInterstitialAllowed(float now) const {
  return _mediationAdsManager->InterstitialAutoShowReady() &&
         now - _lastTimeShowInterstitial() > deltaTimeShowInterstitial() && SpacedFromClosedAds(now, true);
}

bool AdsController::WillShowInterstitialByAuto() const {
  if (!_mediationAdsManager || !isShowAdsClickOpen()) return false;
  const float now = GetTime();
  // Must make the same choice as ShowInterstitialByAuto, or a countdown could promise an ad that
  // does not come.
  return _mediationAdsManager->InterstitialAutoShowReady() ? AutomaticInterstitialAllowed(now)
                                                           : OrdinaryInterstitialAllowed(now);
}

// Measures the interval from four clocks. With 30 seconds, an interstitial at 100, a rewarded ad
// at 120 and a close at 125, the first allowed moment is 155. The rewarded clock starts at 0, so
// the first interval after start is kept free too.
bool AdsController::isAllowAOpenAppAdShow() const {
  const float now = GetTime();
  const float spacing = deltaTimeShowInterstitial();
  return now - _lastTimeShowInterstitial() >= spacing && now - _lastTimeShowRewardAd >= spacing &&
         now - _lastTimeShowAutoInterstitial >= spacing && SpacedFromClosedAds(now, false) &&
         OpenAppAdsSwitchedOn(allowOpenAppAd);
}

void AdsController::Init(Event<>* showOpenAppAdIfReady) {
  ONESTROKE_CHECK(_mediationAdsManager);
  _mediationAdsManager->Init();
  if (showOpenAppAdIfReady) _openAppReady = showOpenAppAdIfReady->Connect([this] { ShowOpenAppAdIfReadyActionCallback(); });
  // The close time is what SpacedFromClosedAds measures from. The handle is kept in a member
  // because the subscription ends with it.
  _fullScreenClosed = _mediationAdsManager->OnFullScreenAdClosed.Connect([this] { _lastTimeFullScreenAdClosed = GetTime(); });
}

void AdsController::ShowOpenAppAdIfReadyActionCallback() {
  if (isAllowAOpenAppAdShow() && ONESTROKE_BOUND(_mediationAdsManager)) _mediationAdsManager->ShowOpenAppAd();
}

void AdsController::ShowInterstitial() {
  ONESTROKE_CHECK(_mediationAdsManager);
  const bool ready = _mediationAdsManager->InterstitialReady();
  const float now = GetTime();
  if (OrdinaryInterstitialAllowed(now)) {
    _mediationAdsManager->ShowInterstitial([] {}, [] {}, [] {});
    // Saves the same `now` that passed the check, and before the event, so listeners already read
    // the new time.
    if (lastTimeShowInterstitial) lastTimeShowInterstitial->SetValue(now);
    OnInterstitialShown.Raise();
    return;
  }
  Log::Info(fmt::format(
      "Cannot Show Interstitial Because: adsManager.InterstitialReady() && GetTime() - _lastTimeShowInterstitial > "
      "deltaTimeShowInterstitial => {0} && {1} - {2} > {3}",
      TrueFalse(ready), now, _lastTimeShowInterstitial(), deltaTimeShowInterstitial()));
}

void AdsController::ShowInterstitialAutoShow() {
  ONESTROKE_CHECK(_mediationAdsManager);
  const float now = GetTime();
  if (!AutomaticInterstitialAllowed(now)) return;
  _mediationAdsManager->ShowInterstitialAutoShow([] {}, [] {}, [] {});
  _lastTimeShowAutoInterstitial = now;  // the saved clock stays: an ordinary interstitial is not delayed
  OnInterstitialShown.Raise();
}

void AdsController::ShowInterstitialByClick() {
  // The switch and win gates sit in the placement methods; ShowInterstitial itself checks only
  // readiness and spacing.
  if (isShowAdsClickOpen()) ShowInterstitial();
}

void AdsController::ShowInterstitialByAuto() {
  if (!isShowAdsClickOpen()) return;
  ONESTROKE_CHECK(_mediationAdsManager);
  // Readiness alone picks the unit: an automatic ad that is ready but too early is not replaced by
  // an ordinary one.
  if (_mediationAdsManager->InterstitialAutoShowReady())
    ShowInterstitialAutoShow();
  else
    ShowInterstitial();
}

void AdsController::ShowInterstitialByNextGame() {
  if (showAdsNextGame && showAdsNextGame->Value() && isAllowShowInterstitialByWinCount()) ShowInterstitial();
}

void AdsController::ShowBanner() {
  if (ONESTROKE_BOUND(_mediationAdsManager)) _mediationAdsManager->ShowBanner();
}

void AdsController::HideBanner() {
  if (ONESTROKE_BOUND(_mediationAdsManager)) _mediationAdsManager->HideBanner();
}

void AdsController::ShowReward(AdAction open, AdAction failed, AdAction close, AdAction cancel, AdAction success) {
  if (!ONESTROKE_BOUND(_mediationAdsManager)) {
    // The caller still gets its answer when there is no manager to ask.
    if (failed) failed();
    return;
  }
  _mediationAdsManager->ShowReward(std::move(open), std::move(failed), std::move(close), std::move(cancel),
                                   std::move(success));
  if (_mediationAdsManager->RewardVideoReady()) _lastTimeShowRewardAd = GetTime();
}

bool AdsController::RewardVideoReady() const { return _mediationAdsManager && _mediationAdsManager->RewardVideoReady(); }

Subscription AdsController::registerOnRewardLoaded(std::function<void()> handler) {
  if (!ONESTROKE_BOUND(_mediationAdsManager)) return {};
  return _mediationAdsManager->OnRewardLoaded.Connect(std::move(handler));
}

void AdsController::ShowMrec() {
  if (ONESTROKE_BOUND(_mediationAdsManager)) _mediationAdsManager->ShowMrec();
}

void AdsController::HideMrec() {
  if (ONESTROKE_BOUND(_mediationAdsManager)) _mediationAdsManager->HideMrec();
}

bool AdsController::MrecReady() const { return _mediationAdsManager && _mediationAdsManager->MrecReady(); }

}  // namespace onestroke
