// Store page, in-app review, configured links and the privacy button.
#include "services/sharing/RateConfig.h"

#include "platform/core/Check.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace onestroke {

namespace {

// Opens the store page, links and the consent dialog. RateConfig::RateAndReview hands over to the
// InAppRating registered in Instance, and to the store page when there is none. The review itself
// is a chain of two asynchronous answers, each of which can end in Fail. The privacy button falls
// back to its configured link when no dialog was shown. A link that cannot be opened only leaves a
// warning in the log.
void Open(const std::string& url) {
  if (!Runtime::Device().OpenUrl(url)) Log::Warning("Cannot open " + url);
}

}  // namespace

std::string StorePageAddress(const std::string& storeHost, const std::string& appId) {
  return storeHost + "/store/apps/details?id=" + appId;
}

std::string RateConfig::GetLink() const { return StorePageAddress(storeHost, Runtime::Device().AppId()); }

// Passing false means a failed review opens nothing here; the store page is the substitute for a
// missing component, not for a failed request.
void RateConfig::RateAndReview() {
  if (Instance) Instance->RequestRateAndReview(false);
  else OpenRateLink();
}

void RateConfig::OpenRateLink() {
  Open(GetLink());
  onOpenRateLink.Raise();
}

void InAppRating::OnEnable() { _rateConfig->Instance = this; }

// Clears the slot only if it still holds this component: when A is enabled, then B, disabling A
// leaves B registered.
void InAppRating::OnDisable() {
  if (_rateConfig->Instance == this) _rateConfig->Instance = nullptr;
}

void InAppRating::DirectlyOpen() {
  ONESTROKE_CHECK(_rateConfig);
  Open(_rateConfig->GetLink());
}

void InAppRating::Fail(bool isDirectOpenIfFalse) {
  if (isDirectOpenIfFalse) DirectlyOpen();
}

void InAppRating::RequestRateAndReview(bool isDirectOpenIfFalse) {
  if (!review) {
    Log::Warning("InAppRating has no review service", this);
    return Fail(isDirectOpenIfFalse);
  }
  // The component may go before the store answers; the answers then do nothing.
  std::weak_ptr<bool> alive = _alive;
  review->RequestReviewFlow([this, alive, isDirectOpenIfFalse](bool requested) {
    if (alive.expired()) return;
    if (!requested) return Fail(isDirectOpenIfFalse);
    // Launching needs a granted request, so the two calls are nested. The flag is set and the
    // event raised only after a completed launch; a failure at either stage leaves both untouched.
    review->LaunchReviewFlow([this, alive, isDirectOpenIfFalse](bool completed) {
      if (alive.expired()) return;
      if (!completed) return Fail(isDirectOpenIfFalse);
      if (isAlreadyCallRateAndReview) isAlreadyCallRateAndReview->SetValue(true);
      rateInAppSuccessEvent.Raise();
    });
  });
}

void OpenLinkHelper::OpenLink() {
  Open(link);
  onOpenLink.Raise();
}

void GpdrInstance2::ClickPrivacy() {
  // The pointer is copied so that the callback, which may run after this call returns, does not
  // need this object.
  OpenLinkHelper* page = privacyLink;
  ManageExistingPrivacySettings([page](bool shown, const std::string& message) {
    Log::Info("Privacy: " + message);
    if (!shown && page) page->OpenLink();
  });
}

void GpdrInstance2::ManageExistingPrivacySettings(const std::function<void(bool, const std::string&)>& onCompleted) {
  // Past this test consent is not null, since IsGDPRRegion is false without it.
  if (!IsGDPRRegion()) {
    onCompleted(false, "Not user in IsGDPRRegion");
    return;
  }
  consent->ShowConsentDialog([onCompleted](const std::string& error) {
    if (error.empty()) onCompleted(true, "The CMP alert was shown successfully.");
    else onCompleted(false, error);
  });
}

}  // namespace onestroke
