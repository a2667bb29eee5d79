// The sandbox ad network: loads with latency and fill, the test ads' life on screen, the callbacks.
#include "services/ads/sandbox/SandboxAdNetwork.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "widgets/common/MyUtil.h"

namespace onestroke {

namespace {
// Simulates an ad network on its own clock. LoadAd() gives a unit a due time, and Update() later
// draws against the fill rate and makes it Ready or Idle again. ShowAd() puts a Ready unit into
// the single full-screen slot, which Close() or Skip() empties. The banner and the MREC have a
// record each and reload on a timer. Outcomes of showing and closing wait in _due for the next
// Update(), while Click() raises its callback at once.
const char* DefaultFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "inter";
    case AdFormat::Rewarded: return "reward";
    case AdFormat::AppOpen: return "open_app";
    case AdFormat::Mrec: return "mrec";
  }
  return "inter";
}
}  // namespace

// A rewarded video can be closed only after its reward, an app-open ad at once, and an
// interstitial after 3 seconds on screen.
bool SandboxAdNetwork::FullScreenAd::closable() const {
  switch (format) {
    case AdFormat::Rewarded: return rewarded;
    case AdFormat::AppOpen: return true;
    default: return seconds >= kInterstitialCloseAfterSeconds;
  }
}

// After 1.5 seconds of a rewarded video this gives 5 - 1.5 = 3.5.
double SandboxAdNetwork::FullScreenAd::countdown() const {
  return format == AdFormat::Rewarded && !rewarded ? std::max(0.0, kRewardCountdownSeconds - seconds) : 0.0;
}

// The generator is seeded from _settings, not from the parameter, which has been moved from by
// then. This relies on _settings being declared before _random in the class.
SandboxAdNetwork::SandboxAdNetwork(SandboxAdSettings settings, std::map<std::string, std::string> formatOfUnit)
    : _settings(std::move(settings)), _formatOfUnit(std::move(formatOfUnit)), _random(_settings.seed) {}

// The map is asked first because AdFormat has one value for interstitials, while the settings tell
// "inter" from "inter_auto". A unit missing from the map gets its format's default name.
std::string SandboxAdNetwork::FormatName(AdFormat format, const std::string& unit) const {
  auto it = _formatOfUnit.find(unit);
  return it == _formatOfUnit.end() ? DefaultFormatName(format) : it->second;
}

void SandboxAdNetwork::Trace(const char* kind, AdFormat format, const std::string& unit) {
  onTrace.Raise({kind, FormatName(format, unit), unit});
}

AdInfo SandboxAdNetwork::InfoOf(AdFormat format, const std::string& unit) const {
  return {kNetworkName, unit, _settings.RevenueOf(FormatName(format, unit))};
}

// Full and zero fill return without a draw, so they leave the random sequence where it was.
// Otherwise a draw below the fill succeeds: with 0.3, a draw of 0.25 fills and 0.6 does not. For
// one seed, the order of the draws decides the outcomes.
bool SandboxAdNetwork::Fills(AdFormat format, const std::string& unit) {
  const double fill = _settings.FillOf(FormatName(format, unit));
  if (fill >= 1) return true;
  if (fill <= 0) return false;
  return std::uniform_real_distribution<double>(0, 1)(_random) < fill;
}

void SandboxAdNetwork::InitializeSdk(std::function<void(const AdSdkConfiguration&)> onInitialized) {
  _onInitialized = std::move(onInitialized);
  // Put off to the next Update(), so the caller is never called back from inside InitializeSdk().
  // The region and the kept answer are also read only then.
  Deliver([this] {
    // A new player in the consent region answers the consent dialog before the network is ready, as
    // with a phone SDK's consent flow.
    if (IsInConsentRegion() && !consent())
      ShowConsentDialog([this](const std::string&) { FinishInitialising(); });
    else
      FinishInitialising();
  });
}

void SandboxAdNetwork::FinishInitialising() {
  // Set before the callback runs, so a listener that asks initialised() gets true.
  _initialised = true;
  Log::Info("Sandbox ad network initialised (test ads only)");
  if (_onInitialized) _onInitialized(AdSdkConfiguration{"ZZ"});
}

// ---- Consent ----

void SandboxAdNetwork::ShowConsentDialog(std::function<void(const std::string& error)> done) {
  // A set _consentDone means the dialog is open. A second caller gets its error through the queue,
  // and the first one goes on waiting for the answer.
  if (_consentDone) {
    Deliver([done = std::move(done)] {
      if (done) done("AlreadyShowing");
    });
    return;
  }
  // An empty callback is replaced by one that does nothing, since an empty _consentDone would read
  // as a closed dialog.
  _consentDone = done ? std::move(done) : [](const std::string&) {};
}

void SandboxAdNetwork::AnswerConsent(bool granted) {
  if (!_consentDone) return;
  // Stored before the callback is queued, so the waiting caller already finds the new answer in
  // consent().
  Runtime::Prefs().SetInt(kConsentKey, granted ? 1 : 0);
  Log::Info(std::string("Sandbox ad network: consent ") + (granted ? "granted" : "refused") +
            (granted ? ", personalised ads" : ", non-personalised ads"));
  Deliver([done = std::move(_consentDone)] { done(""); });
  // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly to close
  // the dialog.
  _consentDone = nullptr;
}

std::optional<bool> SandboxAdNetwork::consent() const {
  const Preferences& prefs = Runtime::Prefs();
  if (!prefs.HasKey(kConsentKey)) return std::nullopt;
  return prefs.GetInt(kConsentKey) == 1;
}

// ---- Full-screen formats ----

void SandboxAdNetwork::LoadAd(AdFormat format, const std::string& adUnitId) {
  // Traced before the state check, so requests that are then ignored also appear in the trace.
  Trace("load", format, adUnitId);
  Unit& unit = _units[adUnitId];
  unit.format = format;
  if (unit.state != UnitState::Idle) return;  // one load at a time; a loaded ad stays loaded
  unit.state = UnitState::Loading;
  unit.loadDueAt = _now + _settings.latencySeconds;
}

// Looks up with find, so asking about an unknown unit adds no entry. A unit passed to ShowAd()
// still counts as ready until the next Update() delivers its display.
bool SandboxAdNetwork::IsAdReady(AdFormat /*format*/, const std::string& adUnitId) const {
  auto it = _units.find(adUnitId);
  return it != _units.end() && it->second.state == UnitState::Ready;
}

void SandboxAdNetwork::ShowAd(AdFormat format, const std::string& adUnitId) {
  Trace("show", format, adUnitId);
  auto it = _units.find(adUnitId);
  const bool ready = it != _units.end() && it->second.state == UnitState::Ready;
  // A refused show leaves the unit's state alone, so an ad that was ready behind another one can
  // still be shown later.
  if (!ready || _fullScreen) {
    Deliver([this, format, adUnitId] {
      const AdError error{AdErrorCode::AdDisplayFailed, "no ad loaded, or another ad is on screen"};
      Callbacks(format).onDisplayFailed.Raise(adUnitId, error, InfoOf(format, adUnitId));
    });
    return;
  }
  // The slot is taken at once, so a second ShowAd() before the next Update() is refused.
  _fullScreen = FullScreenAd{format, adUnitId};
  // The unit becomes Idle before the listeners run, so a LoadAd() made from onDisplayed starts a
  // new load instead of being ignored.
  Deliver([this, format, adUnitId] {
    _units[adUnitId].state = UnitState::Idle;  // as a real network: loaded until it is on screen, shown once
    Trace("displayed", format, adUnitId);
    Callbacks(format).onDisplayed.Raise(adUnitId, InfoOf(format, adUnitId));
    Callbacks(format).onRevenuePaid.Raise(adUnitId, InfoOf(format, adUnitId));
    if (applicationPause) applicationPause(true);  // the ad covers the game, as an activity would
  });
}

bool SandboxAdNetwork::Close() {
  if (!_fullScreen || !_fullScreen->closable()) return false;
  EndFullScreen();
  return true;
}

// The counterpart of Close() for rewarded videos: it works only before the reward, Close() only
// after it. No reward is raised on this path.
bool SandboxAdNetwork::Skip() {
  if (!_fullScreen || _fullScreen->format != AdFormat::Rewarded || _fullScreen->rewarded) return false;
  EndFullScreen();
  return true;
}

// Needs an ad in the slot, which both callers check. Format and unit are copied because the queued
// callback runs after the slot is emptied.
void SandboxAdNetwork::EndFullScreen() {
  const AdFormat format = _fullScreen->format;
  const std::string unit = _fullScreen->unit;
  _fullScreen.reset();
  Deliver([this, format, unit] {
    Trace("hidden", format, unit);
    Callbacks(format).onHidden.Raise(unit, InfoOf(format, unit));
  });
  // Sent at once, so the game hears the resume before onHidden, which waits for the next Update().
  if (applicationPause) applicationPause(false);
}

void SandboxAdNetwork::Click() {
  if (_fullScreen) {
    Callbacks(_fullScreen->format).onClicked.Raise(_fullScreen->unit, InfoOf(_fullScreen->format, _fullScreen->unit));
  } else if (bannerOnScreen()) {
    Callbacks(AdFormat::Banner).onClicked.Raise(_banner.unit, InfoOf(AdFormat::Banner, _banner.unit));
  }
}

// ---- Banner and medium rectangle ----

void SandboxAdNetwork::StartLoad(Placed& placed, AdFormat format) {
  Trace("load", format, placed.unit);
  placed.loadDueAt = _now + _settings.latencySeconds;
  // Counted from the start of the load, not from its answer: a load begun at 100 with 2 seconds of
  // latency is answered at 102 and refreshed at 130.
  placed.refreshAt = _now + kBannerRefreshSeconds;
}

void SandboxAdNetwork::AnswerLoad(Placed& placed, AdFormat format) {
  // Cleared before any listener runs, so a due time set by a listener that creates the ad again is
  // not wiped.
  placed.loadDueAt = -1;
  // Taken before loaded changes, to tell a first appearance from a refresh. Only the first is
  // traced as "displayed".
  const bool wasOnScreen = placed.visible && placed.loaded;
  placed.failed = !Fills(format, placed.unit);
  if (placed.failed) {
    Trace("failed", format, placed.unit);  // a banner that had loaded keeps its last ad
    Callbacks(format).onLoadFailed.Raise(placed.unit, {AdErrorCode::NoFill, "no fill"});
    return;
  }
  placed.loaded = true;
  Trace("loaded", format, placed.unit);
  if (placed.visible && !wasOnScreen) Trace("displayed", format, placed.unit);
  Callbacks(format).onLoaded.Raise(placed.unit, InfoOf(format, placed.unit));
}

void SandboxAdNetwork::CreateBanner(const std::string& adUnitId, Color backgroundColor) {
  // The whole record is replaced, so a new banner starts hidden even if the last one was visible.
  // StartLoad must follow, as it sets the due and refresh times.
  _banner = Placed{adUnitId, true, false, false, -1, 0, backgroundColor, {}};
  StartLoad(_banner, AdFormat::Banner);
}

void SandboxAdNetwork::ShowBanner(const std::string& adUnitId) {
  Trace("show", AdFormat::Banner, adUnitId);
  if (!_banner.created || _banner.unit != adUnitId || _banner.visible) return;
  // Visible records the wish to show. If nothing has loaded yet, the banner appears when
  // AnswerLoad gets an ad.
  _banner.visible = true;
  if (_banner.loaded) Trace("displayed", AdFormat::Banner, adUnitId);
}

void SandboxAdNetwork::HideBanner(const std::string& adUnitId) {
  if (!_banner.created || _banner.unit != adUnitId || !_banner.visible) return;
  _banner.visible = false;
  if (_banner.loaded) Trace("hidden", AdFormat::Banner, adUnitId);
}

Rect SandboxAdNetwork::GetBannerLayout(const std::string& adUnitId) const {
  // An empty rectangle stands for a banner that is not on screen, or for another unit.
  if (!bannerOnScreen() || _banner.unit != adUnitId) return {};
  return {0, 0, static_cast<float>(Screen::width()), MyUtil::dpToPixel(kBannerHeightDp)};
}

void SandboxAdNetwork::CreateMrec(const std::string& adUnitId, Vec2 positionDp) {
  // Read before the record is replaced. An MREC of the same unit that was asked to show appears
  // again once the new load succeeds.
  const bool visible = _mrec.created && _mrec.unit == adUnitId && _mrec.visible;  // made again after a failure
  _mrec = Placed{adUnitId, true, visible, false, -1, 0, {}, positionDp};
  StartLoad(_mrec, AdFormat::Mrec);
}

void SandboxAdNetwork::UpdateMrecPosition(const std::string& adUnitId, Vec2 positionDp) {
  if (_mrec.created && _mrec.unit == adUnitId) _mrec.positionDp = positionDp;
}

void SandboxAdNetwork::ShowMrec(const std::string& adUnitId) {
  Trace("show", AdFormat::Mrec, adUnitId);
  if (!_mrec.created || _mrec.unit != adUnitId || _mrec.visible) return;
  _mrec.visible = true;
  if (_mrec.loaded) Trace("displayed", AdFormat::Mrec, adUnitId);
}

void SandboxAdNetwork::HideMrec(const std::string& adUnitId) {
  if (!_mrec.created || _mrec.unit != adUnitId || !_mrec.visible) return;
  _mrec.visible = false;
  if (_mrec.loaded) Trace("hidden", AdFormat::Mrec, adUnitId);
}

void SandboxAdNetwork::ShowMediationDebugger() {
  _debuggerOpen = true;
  Log::Info(fmt::format("Sandbox ad network: the mediation debugger is open (latency {} s, seed {})",
                        _settings.latencySeconds, _settings.seed));
}

std::vector<SandboxAdNetwork::UnitStatus> SandboxAdNetwork::UnitStatuses() const {
  const auto placedState = [](const Placed& p) -> std::string {
    // Loaded is tested first, so a running or failed refresh still reports the ad that was kept.
    if (p.loaded) return p.visible ? "on screen" : "hidden";
    if (p.loadDueAt >= 0) return "loading";
    return p.failed ? "failed" : "not loaded";
  };
  std::vector<UnitStatus> statuses;
  for (const std::string& format : SandboxAdSettings::FormatNames()) {
    for (const auto& [unitId, unitFormat] : _formatOfUnit) {
      // The outer loop sets the order of the lines. Units without an id are left out.
      if (unitFormat != format || unitId.empty()) continue;
      std::string state = "not loaded";
      if (_banner.created && _banner.unit == unitId) {
        state = placedState(_banner);
      } else if (_mrec.created && _mrec.unit == unitId) {
        state = placedState(_mrec);
      } else if (_fullScreen && _fullScreen->unit == unitId) {
        state = "showing";
      } else if (auto it = _units.find(unitId); it != _units.end()) {
        const Unit& u = it->second;
        state = u.state == UnitState::Ready ? "ready" : u.state == UnitState::Loading ? "loading" : u.failed ? "failed" : "not loaded";
      }
      statuses.push_back({format, unitId, state, _settings.FillOf(format)});
    }
  }
  return statuses;
}

// ---- Time ----

void SandboxAdNetwork::Update(double dtSeconds) {
  _now += dtSeconds;
  std::vector<std::function<void()>> due;
  // Swapped out before running, so callbacks may queue more without disturbing the loop. Those
  // wait for the next Update().
  due.swap(_due);
  for (auto& callback : due) callback();

  for (auto& [id, unit] : _units) {
    if (unit.state != UnitState::Loading || unit.loadDueAt > _now) continue;
    const std::string unitId = id;  // the callbacks may load other units
    const AdFormat format = unit.format;
    unit.failed = !Fills(format, unitId);
    if (!unit.failed) {
      unit.state = UnitState::Ready;
      Trace("loaded", format, unitId);
      Callbacks(format).onLoaded.Raise(unitId, InfoOf(format, unitId));
    } else {
      // Set before onLoadFailed, so a listener can call LoadAd() again for the same unit.
      unit.state = UnitState::Idle;
      Trace("failed", format, unitId);
      Callbacks(format).onLoadFailed.Raise(unitId, {AdErrorCode::NoFill, "no fill"});
    }
  }
  for (auto [placed, format] : {std::pair{&_banner, AdFormat::Banner}, std::pair{&_mrec, AdFormat::Mrec}}) {
    if (!placed->created) continue;
    // The due answer comes before the refresh, so a long step of 40 seconds first delivers the old
    // load and then starts the next.
    if (placed->loadDueAt >= 0 && placed->loadDueAt <= _now) AnswerLoad(*placed, format);
    if (_now >= placed->refreshAt) StartLoad(*placed, format);  // the network refreshes by itself
  }
  if (_fullScreen && _fullScreen->format == AdFormat::Rewarded && !_fullScreen->rewarded) {
    _fullScreen->seconds += dtSeconds;
    if (_fullScreen->seconds >= kRewardCountdownSeconds) {
      // Set before the event is raised, so the reward is given once and a listener may already
      // call Close().
      _fullScreen->rewarded = true;
      // Copied because such a Close() empties the slot while the event is still being raised.
      const std::string unit = _fullScreen->unit;
      Trace("reward", AdFormat::Rewarded, unit);
      Callbacks(AdFormat::Rewarded).onReceivedReward.Raise(unit, {"hint", 1}, InfoOf(AdFormat::Rewarded, unit));
    }
  } else if (_fullScreen) {
    // Interstitials need this time for closable().
    _fullScreen->seconds += dtSeconds;
  }
}

}  // namespace onestroke
