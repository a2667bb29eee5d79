// Our own ad network, used on the desktop and in tests: it really loads (after the configured latency)
// and fails (by the fill rate, or on command), and keeps the state of the test ads that SandboxAdScreen
// draws in the game's window: a banner strip along the bottom (50 dp, refreshed every 30 s, each refresh
// a loaded callback), full-screen interstitials (closable after 3 s), rewarded videos (a 5 s countdown,
// then the reward; a skip before it cancels), app-open ads and a 300 x 250 dp medium rectangle.
// Showing a full-screen ad sends the pause notification and closing it the resume, as on a phone.
//
// Time moves only through Update; every callback is delivered from there, on the main thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/sharing/SharingPlatform.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/sandbox/SandboxAdSettings.h"

namespace onestroke {

// One call or callback, for the scenario tool's printed lines.
struct SandboxAdTrace {
  std::string kind;    // "load", "loaded", "failed", "show", "displayed", "hidden", "reward"
  std::string format;  // a SandboxAdSettings format name
  std::string unit;
};

class SandboxAdNetwork final : public IAdNetwork, public IConsentPlatform {
 public:
  static constexpr double kBannerRefreshSeconds = 30;
  static constexpr double kInterstitialCloseAfterSeconds = 3;
  static constexpr double kRewardCountdownSeconds = 5;
  static constexpr float kBannerHeightDp = 50;
  static constexpr float kMrecWidthDp = 300, kMrecHeightDp = 250;
  static constexpr const char* kNetworkName = "Sandbox";

  // `formatOfUnit` names the settings' format of each ad unit (the two interstitial units differ).
  SandboxAdNetwork(SandboxAdSettings settings, std::map<std::string, std::string> formatOfUnit);

  // IAdNetwork.
  void SetSdkKey(const std::string& sdkKey) override { _sdkKey = sdkKey; }
  void InitializeSdk(std::function<void(const AdSdkConfiguration&)> onInitialized) override;
  AdCallbacks& Callbacks(AdFormat format) override { return _callbacks[format]; }
  void LoadAd(AdFormat format, const std::string& adUnitId) override;
  bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
  void ShowAd(AdFormat format, const std::string& adUnitId) override;
  void CreateBanner(const std::string& adUnitId, Color backgroundColor) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  Rect GetBannerLayout(const std::string& adUnitId) const override;
  void CreateMrec(const std::string& adUnitId, Vec2 positionDp) override;
  void UpdateMrecPosition(const std::string& adUnitId, Vec2 positionDp) override;
  void ShowMrec(const std::string& adUnitId) override;
  void HideMrec(const std::string& adUnitId) override;
  void ShowMediationDebugger() override;

  // IConsentPlatform. The consent region is a sandbox setting; our consent dialog (SandboxConsentDialog
  // draws it) asks for consent to personalised ads, at the network's start to a player in the region
  // who has not answered yet, and whenever the privacy button asks. The answer is kept in the
  // preferences under kConsentKey (1 granted, 0 refused) and decides whether the ads are personalised.
  static constexpr const char* kConsentKey = "SandboxAdConsent";
  bool IsInConsentRegion() const override { return _settings.consentRegion; }
  // `done` gets "" once the player has answered, or "AlreadyShowing" while the dialog is up.
  void ShowConsentDialog(std::function<void(const std::string& error)> done) override;
  bool consentDialogOpen() const { return static_cast<bool>(_consentDone); }
  // The dialog's answer: kept, applied to the ads, and the caller waiting for the dialog told.
  void AnswerConsent(bool granted);
  std::optional<bool> consent() const;  // the kept answer; none before the first
  bool personalisedAds() const { return !IsInConsentRegion() || consent() == true; }

  // Advances the network's time and delivers what became due.
  void Update(double dtSeconds);

  // Commands (the scenario tool, the test-ad screen).
  SandboxAdSettings& settings() { return _settings; }
  const SandboxAdSettings& settings() const { return _settings; }
  // Closes the full-screen ad on screen once its close button shows; false when there is none.
  bool Close();
  // Cancels the rewarded video on screen during its countdown; false when there is none.
  bool Skip();
  // Clicks the ad on screen (full-screen first, else the banner).
  void Click();
  // The app's pause notification (true) and resume (false), sent around full-screen ads.
  std::function<void(bool)> applicationPause;
  Event<const SandboxAdTrace&> onTrace;

  // What is on screen, for the test-ad screen and the scenario tool.
  struct FullScreenAd {
    AdFormat format;
    std::string unit;
    double seconds = 0;      // on screen so far
    bool rewarded = false;   // the reward was given
    bool closable() const;
    double countdown() const;  // rewarded: seconds to the reward, else 0
  };
  const std::optional<FullScreenAd>& fullScreen() const { return _fullScreen; }
  bool bannerOnScreen() const { return _banner.created && _banner.visible && _banner.loaded; }
  Color bannerColor() const { return _banner.color; }
  bool mrecOnScreen() const { return _mrec.created && _mrec.visible && _mrec.loaded; }
  Vec2 mrecPositionDp() const { return _mrec.positionDp; }
  bool initialised() const { return _initialised; }
  bool hasSdkKey() const { return !_sdkKey.empty(); }

  // The mediation debugger: a panel over the game (SandboxAdDebugger draws it) listing every unit.
  bool debuggerOpen() const { return _debuggerOpen; }
  void CloseDebugger() { _debuggerOpen = false; }
  struct UnitStatus {
    std::string format;  // a SandboxAdSettings format name
    std::string unit;
    std::string state;   // "not loaded", "loading", "ready", "failed", "showing", "on screen", "hidden"
    double fill = 1;     // the share of loads that succeed
  };
  // One line per format of the account, in the settings' format order.
  std::vector<UnitStatus> UnitStatuses() const;
  // The settings' format name of a unit.
  std::string FormatName(AdFormat format, const std::string& unit) const;

 private:
  enum class UnitState { Idle, Loading, Ready };
  struct Unit {
    AdFormat format = AdFormat::Interstitial;
    UnitState state = UnitState::Idle;
    double loadDueAt = 0;
    bool failed = false;  // the last load found no fill
  };
  struct Placed {  // the banner and the medium rectangle
    std::string unit;
    bool created = false, visible = false, loaded = false;
    double loadDueAt = -1;  // the running load's answer; -1: none
    double refreshAt = 0;
    Color color;
    Vec2 positionDp;
    bool failed = false;  // the last load found no fill
  };

  AdInfo InfoOf(AdFormat format, const std::string& unit) const;
  bool Fills(AdFormat format, const std::string& unit);
  void Trace(const char* kind, AdFormat format, const std::string& unit);
  void StartLoad(Placed& placed, AdFormat format);
  void AnswerLoad(Placed& placed, AdFormat format);
  void EndFullScreen();
  void FinishInitialising();
  // Callbacks wait for the next update, as a real network answers later.
  void Deliver(std::function<void()> callback) { _due.push_back(std::move(callback)); }

  SandboxAdSettings _settings;
  std::map<std::string, std::string> _formatOfUnit;
  std::mt19937 _random;
  std::string _sdkKey;
  std::function<void(const AdSdkConfiguration&)> _onInitialized;
  bool _initialised = false;
  bool _debuggerOpen = false;
  std::function<void(const std::string&)> _consentDone;  // set while the consent dialog is up
  std::map<AdFormat, AdCallbacks> _callbacks;
  std::map<std::string, Unit> _units;
  Placed _banner, _mrec;
  std::optional<FullScreenAd> _fullScreen;
  std::vector<std::function<void()>> _due;
  double _now = 0;
};

}  // namespace onestroke
