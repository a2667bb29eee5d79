// The ad-mediation network as the game sees it: set-up, per-format loads, readiness and shows by ad-unit
// id, the banner and the medium rectangle, and the callbacks of every format. A phone's mediation SDK
// plugs in behind this interface; on the desktop and in tests the sandbox network stands in for it.
//
// Every callback is delivered on the main thread, from the network's own update, never from inside
// the call that caused it.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace onestroke {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, Mrec };

// What a success callback says about the ad.
struct AdInfo {
  std::string networkName;
  std::string adUnitIdentifier;
  double revenue = 0;  // in USD
};

enum class AdErrorCode { Unspecified, NoFill, AdLoadFailed, AdDisplayFailed, NetworkError, NetworkTimeout, NoNetwork };
const char* AdErrorCodeName(AdErrorCode code);

struct AdError {
  AdErrorCode code = AdErrorCode::Unspecified;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// The callbacks of one format; each carries the ad-unit id first.
struct AdCallbacks {
  Event<const std::string&, const AdInfo&> onLoaded;
  Event<const std::string&, const AdError&> onLoadFailed;
  Event<const std::string&, const AdInfo&> onDisplayed;
  Event<const std::string&, const AdError&, const AdInfo&> onDisplayFailed;
  Event<const std::string&, const AdInfo&> onClicked;
  Event<const std::string&, const AdInfo&> onHidden;
  Event<const std::string&, const AdReward&, const AdInfo&> onReceivedReward;
  Event<const std::string&, const AdInfo&> onRevenuePaid;
  Event<const std::string&, const AdInfo&> onExpanded;   // medium rectangle
  Event<const std::string&, const AdInfo&> onCollapsed;  // medium rectangle
};

// Handed to the initialised callback; nothing in the game reads it.
struct AdSdkConfiguration {
  std::string countryCode;
};

class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  virtual void InitializeSdk(std::function<void(const AdSdkConfiguration&)> onInitialized) = 0;
  virtual AdCallbacks& Callbacks(AdFormat format) = 0;

  // Interstitial, rewarded and app-open units.
  virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void ShowAd(AdFormat format, const std::string& adUnitId) = 0;

  // The banner: made at the bottom centre, it loads and refreshes by itself and stays hidden until shown.
  virtual void CreateBanner(const std::string& adUnitId, Color backgroundColor) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  // The banner's rectangle on screen in pixels (origin at the bottom-left); empty while it is not on screen.
  virtual Rect GetBannerLayout(const std::string& adUnitId) const = 0;

  // The medium rectangle (300 x 250 dp): made at a position in dp from the top-left of the safe area, it
  // loads by itself; it can be moved (the screen changed its size).
  virtual void CreateMrec(const std::string& adUnitId, Vec2 positionDp) = 0;
  virtual void UpdateMrecPosition(const std::string& adUnitId, Vec2 positionDp) = 0;
  virtual void ShowMrec(const std::string& adUnitId) = 0;
  virtual void HideMrec(const std::string& adUnitId) = 0;

  virtual void ShowMediationDebugger() = 0;
};

}  // namespace onestroke
