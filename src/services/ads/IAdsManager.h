// The ad manager as the placement policy and the banner layout see it.
#pragma once

#include <functional>

#include "platform/core/Event.h"

namespace onestroke {

using AdAction = std::function<void()>;  // may be empty

class IAdsManager {
 public:
  virtual ~IAdsManager() = default;

  Event<> OnRewardLoaded;
  virtual bool BannerShowing() const = 0;
  virtual void Init() = 0;
  virtual void ShowInterstitial(AdAction callBackOpen, AdAction callBackFailedToOpen, AdAction callBackClose) = 0;
  virtual void ShowInterstitialAutoShow(AdAction callBackOpen, AdAction callBackFailedToOpen,
                                        AdAction callBackClose) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowOpenAppAd() = 0;
  virtual bool RewardVideoReady() const = 0;
  virtual bool InterstitialReady() const = 0;
  virtual bool InterstitialAutoShowReady() const = 0;
  virtual void ShowReward(AdAction callBackRewardOpen, AdAction callBackRewardFailedToOpen,
                          AdAction callBackRewardClose, AdAction callBackRewardCancel,
                          AdAction callBackRewardSuccess) = 0;
  virtual float GetBannerHeightInPixels() const = 0;
  virtual void ShowMrec() = 0;
  virtual void HideMrec() = 0;
  virtual bool MrecReady() const = 0;
  // Whether an interstitial, rewarded or app-open ad is on screen: asked to show and not closed yet.
  virtual bool FullScreenAdShowing() const = 0;
  // Raised when an interstitial, rewarded or app-open ad leaves the screen, or fails to show.
  Event<> OnFullScreenAdClosed;
  // Raised with the new value of BannerShowing whenever it changes.
  Event<bool> OnBannerShowingChanged;
};

}  // namespace onestroke
