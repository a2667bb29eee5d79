// An ad manager for the policy and layout tests: every answer is a field a test sets, every show a count.
#pragma once

#include "services/ads/IAdsManager.h"

namespace onestroke::test {

// Interstitial, open-app and reward shows raise one shared flag, which stays up until the test
// calls CloseFullScreen. The callbacks handed to a show are dropped, except that a reward asked
// for while none is ready calls its failed callback. Interstitial and medium-rectangle calls are
// counted without looking at the ready fields, so a count shows what the caller decided.
class StandInAdsManager final : public IAdsManager {
 public:
  bool interstitialReady = true, autoReady = true, rewardReady = true, rewardReadyAfterShow = true;
  bool mrecReady = false, bannerShowing = false;
  float bannerPixels = 0;
  int interstitials = 0, autoInterstitials = 0, openApp = 0, rewards = 0, mrecShown = 0, mrecHidden = 0;

  bool BannerShowing() const override { return bannerShowing; }
  void Init() override {}
  bool fullScreenShowing = false;  // a full-screen ad was shown and not closed (CloseFullScreen)

  void CloseFullScreen() {
    // The flag drops before the event, so a listener that asks FullScreenAdShowing already gets
    // false.
    fullScreenShowing = false;
    OnFullScreenAdClosed.Raise();
  }
  void ShowInterstitial(AdAction, AdAction, AdAction) override {
    ++interstitials;
    fullScreenShowing = true;
  }
  void ShowInterstitialAutoShow(AdAction, AdAction, AdAction) override {
    ++autoInterstitials;
    fullScreenShowing = true;
  }
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowOpenAppAd() override {
    ++openApp;
    fullScreenShowing = true;
  }
  bool RewardVideoReady() const override { return rewardReady; }
  bool InterstitialReady() const override { return interstitialReady; }
  bool InterstitialAutoShowReady() const override { return autoReady; }
  void ShowReward(AdAction, AdAction failed, AdAction, AdAction, AdAction) override {
    if (!rewardReady) {
      if (failed) failed();
      return;
    }
    ++rewards;
    fullScreenShowing = true;
    // With rewardReadyAfterShow false, the first ask counts one reward and the second calls
    // failed, leaving the count at 1.
    rewardReady = rewardReadyAfterShow;
  }
  float GetBannerHeightInPixels() const override { return bannerPixels; }
  void ShowMrec() override { ++mrecShown; }
  void HideMrec() override { ++mrecHidden; }
  bool MrecReady() const override { return mrecReady; }
  bool FullScreenAdShowing() const override { return fullScreenShowing; }
};

}  // namespace onestroke::test
