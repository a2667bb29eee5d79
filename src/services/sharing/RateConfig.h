// Rating and links: the store page address, the in-app review with its fallback to the store page, and
// links opened by configuration (the privacy page).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Event.h"
#include "platform/sharing/SharingPlatform.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

// The store's app-details page for `appId`: host + "/store/apps/details?id=" + appId.
std::string StorePageAddress(const std::string& storeHost, const std::string& appId);

class InAppRating;

class RateConfig {
 public:
  std::string storeHost;   // scheme and host of the store's pages (a build setting)
  Event<> onOpenRateLink;  // scene wiring (analytics: open_rate_link)
  InAppRating* Instance = nullptr;

  // The in-app review when one is in the scene, else the store page.
  void RateAndReview();
  void OpenRateLink();
  std::string GetLink() const;
};

class InAppRating final : public ComponentOf<InAppRating> {
 public:
  IValueRef<bool>* isAlreadyCallRateAndReview = nullptr;  // may be unset
  RateConfig* _rateConfig = nullptr;
  IInAppReview* review = nullptr;  // may be unset: every request then falls back
  Event<> rateInAppSuccessEvent;

  void RateAndReview() { RequestRateAndReview(false); }
  // The review flow; on a failure the store page opens only when `isDirectOpenIfFalse`.
  void RequestRateAndReview(bool isDirectOpenIfFalse);
  void DirectlyOpen();

  void RequiredBindings(BindingCheck& check) const override { check(_rateConfig, "_rateConfig"); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _alive.reset(); }

 private:
  void Fail(bool isDirectOpenIfFalse);
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class OpenLinkHelper {
 public:
  Event<> onOpenLink;
  std::string link;  // https only
  void OpenLink();
};

// The privacy button: the consent dialog in the consent region (the privacy page if it fails), else the
// privacy page.
class GpdrInstance2 {
 public:
  OpenLinkHelper* privacyLink = nullptr;
  IConsentPlatform* consent = nullptr;

  void ClickPrivacy();
  void ManageExistingPrivacySettings(const std::function<void(bool, const std::string&)>& onCompleted);
  bool IsGDPRRegion() const { return consent && consent->IsInConsentRegion(); }
};

}  // namespace onestroke
