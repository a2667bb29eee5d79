// Scenario commands of the ads: `ads fill|latency|consent-region|close|skip|debugger|call|set ...`, the printed ad and analytics
// lines and the `ads` part of the state object.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "app/GameAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "screens/popups/PopupManager.h"
#include "services/ads/AdSceneComponents.h"
#include "services/ads/sandbox/SandboxAdScreen.h"
#include "sim/Scenario.h"
#include "sim/ScenarioWords.h"

namespace onestroke::tool {

namespace {

// Only the exact words count. Anything else gives nothing, so each caller can answer with a
// message naming its own command.
std::optional<bool> OnOff(const std::string& text) {
  if (text == "on") return true;
  if (text == "off") return false;
  return std::nullopt;
}

// Gives JSON null while no full-screen ad is up, so the state's "showing" field is there either
// way and a script can expect null in it.
nlohmann::ordered_json FullScreenFormat(const SandboxAdNetwork& network) {
  const auto& ad = network.fullScreen();
  if (!ad) return nullptr;
  return network.FormatName(ad->format, ad->unit);
}

}  // namespace

// The pointer _ads doubles as the guard: the first call does the work and later ones return at
// once, since a second subscription would print each ad line twice. _adsWanted is the note that
// Restart reads to start the ads again after a relaunch.
void Scenario::StartAds() {
  if (_ads) return;
  _adsWanted = true;
  _ads = &_runner->engine().Shared<GameAds>();
  GameAds& ads = *_ads;
  // Subscribed before Start below, so that whatever the network traces while starting is printed
  // too.
  ads.network.onTrace.Subscribe([this](const SandboxAdTrace& t) {
    _out(nlohmann::ordered_json{{"ad", t.kind}, {"format", t.format}, {"unit", t.unit}}.dump());
  });
  // Impressions go on to the analytics front, which prints every event it is given.
  ads.impressions.next = &_services->analytics;
  // Set ahead of Start, so the manager is already enabled when the ads begin.
  ads.manager.enableAds = true;
  ads.Start();  // already done when a restart's start-up scene started them
  // The play screen asked for its banner before the ads started: ask again, as its appearance would.
  if (!InTutorial()) ads.controller.ShowBanner();
}

// Works in two ways. The setting commands (fill, latency, consent-region, set) change shared
// values first and start the ads at the end, so a first command is already in force when the
// network starts. The acting ones (close, skip, debugger, call) need running ads, so they start
// them first, then act and run a frame. A wrong word count returns its message before either
// happens.
std::optional<std::string> Scenario::Ads(const Words& w) {
  constexpr const char* kUsage =
      "fill FORMAT on|off, latency SECONDS, consent-region on|off, close, skip, debugger, call OPERATION or set "
      "NAME VALUE";
  // w[0] is the command word itself, so fewer than two words means that `ads` stood alone.
  if (w.size() < 2) return Arity(w[0], kUsage);
  // Fetched from the engine rather than through _ads, which is still null until the first
  // StartAds.
  GameAds& ads = _runner->engine().Shared<GameAds>();
  SandboxAdSettings& settings = ads.network.settings();
  const std::string& what = w[1];
  // The count includes `ads` and the subcommand: `ads fill banner on` is 4 words, `ads close` is
  // 2.
  auto arity = [&](size_t words, const char* wanted) -> std::optional<std::string> {
    if (w.size() != words) return Arity("ads " + what, wanted);
    return std::nullopt;
  };
  std::optional<std::string> error;
  if (what == "fill") {
    if ((error = arity(4, "a format (or all) and on or off"))) return error;
    const auto on = OnOff(w[3]);
    if (!on) return "ads fill takes on or off";
    const auto& names = SandboxAdSettings::FormatNames();
    // Without this check a misspelt format would match no name in the loop below, and the command
    // would pass without doing anything.
    if (w[2] != "all" && std::find(names.begin(), names.end(), w[2]) == names.end())
      return "no ad format '" + w[2] + "' (banner, inter, inter_auto, reward, open_app, mrec or all)";
    // Only the two ends of the fill value, 1 and 0, are written. A single name changes its own
    // entry and leaves the others as earlier commands set them.
    for (const std::string& name : names)
      if (w[2] == "all" || w[2] == name) settings.fill[name] = *on ? 1.0 : 0.0;
  } else if (what == "latency") {
    if ((error = arity(3, "seconds"))) return error;
    const auto seconds = ParseNumber(w[2]);
    // Both ends are accepted. 3600 is also the longest single `wait` the usage text allows, so one
    // wait can cover the longest latency.
    if (!seconds || *seconds < 0 || *seconds > 3600) return "the latency must be seconds from 0 to 3600";
    settings.latencySeconds = *seconds;
  } else if (what == "close" || what == "skip") {
    if ((error = arity(2, "no arguments"))) return error;
    StartAds();
    // Each call tells whether it had something to act on. A false answer stops the script with a
    // message, so a close that comes too early does not pass unnoticed.
    const bool done = what == "close" ? ads.network.Close() : ads.network.Skip();
    if (!done)
      return what == "close" ? "no full-screen ad with its close button is on screen"
                             : "no rewarded video is counting down";
    // One frame runs, so the next command sees the game after the ad has gone.
    Frame();
    return std::nullopt;
  } else if (what == "consent-region") {
    if ((error = arity(3, "on or off"))) return error;
    const auto on = OnOff(w[2]);
    if (!on) return "ads consent-region takes on or off";
    // Written before the StartAds at the end, because the consent dialog asks at the network's
    // start.
    settings.consentRegion = *on;
  } else if (what == "debugger") {
    if ((error = arity(2, "no arguments"))) return error;
    StartAds();
    ads.network.ShowMediationDebugger();
    Frame();
    return std::nullopt;
  } else if (what == "call") {
    if ((error = arity(3, "an AdsController operation"))) return error;
    StartAds();
    return AdsCall(w[2]);
  } else if (what == "set") {
    if ((error = arity(4, "a saved ad setting and its value"))) return error;
    // The maps point at the live ports of the shared values, so SetValue below changes what the
    // game itself reads. A name stands in one map only, and the map that holds it decides how the
    // value is parsed.
    const std::map<std::string, IntPort*> ints = {
        {"deltaTimeShowInterstitialConfig", &ads.values.deltaTimeShowInterstitialConfig},
        {"deltaTimeShowFullAdsAuto", &ads.values.deltaTimeShowFullAdsAuto},
        {"allowOpenAppAd", &ads.values.allowOpenAppAd},
        {"NeedShowMrecAdConfig", &ads.values.NeedShowMrecAdConfig},
        {"allowShowAdWhenReloadLevel", &ads.values.allowShowAdWhenReloadLevel},
        {"winCountAskForShowInterstitial", &ads.values.winCountAskForShowInterstitial},
    };
    const std::map<std::string, BoolPort*> bools = {{"showAdsClick", &ads.values.showAdsClick},
                                                    {"showAdsNextGame", &ads.values.showAdsNextGame}};
    if (auto it = ints.find(w[2]); it != ints.end()) {
      const auto n = ParseInt(w[3]);
      if (!n) return w[2] + " takes a whole number";
      it->second->SetValue(*n);
    } else if (auto b = bools.find(w[2]); b != bools.end()) {
      // The on and off words of the other commands work here too: "true" and "on" both give true,
      // while "yes" gives nothing and ends in the message.
      const auto on = w[3] == "true" ? std::optional(true) : w[3] == "false" ? std::optional(false) : OnOff(w[3]);
      if (!on) return w[2] + " takes true or false";
      b->second->SetValue(*on);
    } else {
      return "no saved ad setting '" + w[2] + "'";
    }
  } else {
    return "ads takes " + std::string(kUsage);
  }
  // Reached by the setting commands only. No frame is run here, so changing several settings in a
  // row passes no frames between them.
  StartAds();
  return std::nullopt;
}

// Looks the operation up by name in a table of calls that take no arguments, then runs one frame
// so its effects show in the next state. An unknown name runs no frame and stops the script. The
// caller must have started the ads.
std::optional<std::string> Scenario::AdsCall(const std::string& operation) {
  AdsController& c = _runner->engine().Shared<GameAds>().controller;
  const std::map<std::string, std::function<void()>> operations = {
      {"ShowInterstitial", [&c] { c.ShowInterstitial(); }},
      {"ShowInterstitialAutoShow", [&c] { c.ShowInterstitialAutoShow(); }},
      {"ShowInterstitialByClick", [&c] { c.ShowInterstitialByClick(); }},
      {"ShowInterstitialByAuto", [&c] { c.ShowInterstitialByAuto(); }},
      {"ShowInterstitialByNextGame", [&c] { c.ShowInterstitialByNextGame(); }},
      {"ShowOpenAppAdIfReadyActionCallback", [&c] { c.ShowOpenAppAdIfReadyActionCallback(); }},
      {"ShowBanner", [&c] { c.ShowBanner(); }},
      {"HideBanner", [&c] { c.HideBanner(); }},
      {"ShowMrec", [&c] { c.ShowMrec(); }},
      {"HideMrec", [&c] { c.HideMrec(); }},
  };
  if (operation == "ShowReward") {
    // The reward is not a plain controller call here: it goes through the ButtonReward component
    // of the play screen, found by its path in the current scene. A missing holder and a holder
    // without the component end in the same message.
    Entity* holder = _runner->engine().CurrentScene()->FindByName("AdPlacements/HintReward");
    ButtonReward* button = holder ? holder->GetComponent<ButtonReward>() : nullptr;
    if (!button) return "the play screen has no reward button";
    button->ShowReward();
  } else if (auto it = operations.find(operation); it != operations.end()) {
    it->second();
  } else {
    return "no AdsController operation '" + operation + "' without arguments";
  }
  Frame();
  return std::nullopt;
}

namespace {

// Where two rectangles share more than a pixel.
bool Overlap(const Rect& a, const Rect& b) {
  // For example, with a button ending at y 100.5 and a banner starting at y 100, the test 100 + 1
  // < 100.5 fails and nothing is covered. A button ending at 102 does count.
  constexpr float kSlack = 1;  // pixels: edges that only touch do not cover
  return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
         b.y + kSlack < a.y + a.height;
}

// Rectangles that do not meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30
// give x0 = 20 and x1 = 10, so the width is max(0, -10) = 0. Cutting such an empty result again
// keeps it empty, which lets VisiblePart chain the calls.
Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The part of `element` left visible by the scrolling lists around it.
Rect VisiblePart(ui::RectTransform& element) {
  Rect visible = element.WorldRect();
  // Starts at the parent, so a mask on the element itself does not cut it. Each masked ancestor
  // cuts further, which handles lists inside lists.
  for (Entity* e = element.entity().Parent(); e; e = e->Parent())
    if (e->GetComponent<ui::RectMask>())
      if (ui::RectTransform* mask = ui::RectOf(*e)) visible = Intersection(visible, mask->WorldRect());
  return visible;
}

}  // namespace

// The game's buttons on screen that the banner or the MREC covers, even in part, by name.
nlohmann::ordered_json Scenario::CoveredButtons() const {
  // The ad rectangles are found by entity name, so renaming TestBanner or TestMrec would leave
  // this list empty and no button would be reported as covered.
  std::vector<Rect> adRects;
  std::vector<ui::Button*> buttons;
  // Climbs from the entity itself to its root, so a button at any depth under a sandbox ad screen
  // counts as the ad's own and is not reported as a game button.
  auto isAd = [](const Entity& e) {
    for (const Entity* at = &e; at; at = at->Parent())
      if (at->GetComponent<SandboxAdScreen>()) return true;
    return false;
  };
  for (Entity* root : ui::InterfaceRoots(_runner->engine()))
    for (ui::RectTransform* rect : root->GetComponentsInChildren<ui::RectTransform>())
      if (rect->entity().name == "TestBanner" || rect->entity().name == "TestMrec") adRects.push_back(rect->WorldRect());
  // The controls a finger could reach: the topmost popup's, or the screen's while no popup shows.
  const std::vector<Popup*> showing = _scene.popups ? _scene.popups->ShowingBottomToTop() : std::vector<Popup*>{};
  if (!showing.empty()) {
    // The list runs from bottom to top, so its last entry is the topmost popup.
    buttons = showing.back()->entity().GetComponentsInChildren<ui::Button>();
  } else {
    // Without a popup manager this stays null. The walk below compares it only with entities that
    // exist, so then no button counts as part of the layer.
    const Entity* layer = _scene.popups ? &_scene.popups->entity() : nullptr;
    for (Entity* root : ui::InterfaceRoots(_runner->engine()))
      for (ui::Button* button : root->GetComponentsInChildren<ui::Button>()) {
        bool inLayer = false;
        for (const Entity* at = &button->entity(); at && !inLayer; at = at->Parent()) inLayer = at == layer;
        if (!inLayer && !isAd(button->entity())) buttons.push_back(button);
      }
  }
  nlohmann::ordered_json covered = nlohmann::ordered_json::array();
  for (ui::Button* button : buttons) {
    ui::RectTransform* rect = ui::RectOf(button->entity());
    if (!rect || !button->IsInteractable()) continue;
    const Rect visible = VisiblePart(*rect);
    // Needed because an empty rectangle inside an ad would still pass Overlap: x 50 with width 0
    // against an ad from 0 to 100 gives 51 < 100 and 1 < 50. A row scrolled wholly out of its list
    // would otherwise be reported.
    if (visible.width <= 0 || visible.height <= 0) continue;
    for (const Rect& ad : adRects)
      if (Overlap(visible, ad)) {
        covered.push_back(button->entity().name);
        // One hit is enough, so a button under both the banner and the MREC is named once.
        break;
      }
  }
  return covered;
}

// Reads through _ads without a check, so the ads must have been started before this is called. The
// ordered JSON type keeps the fields in the order written here. The consent and debugger parts are
// added only while they apply, and the other fields are present each time, with null for what is
// not shown.
nlohmann::ordered_json Scenario::AdsState() const {
  using json = nlohmann::ordered_json;
  const GameAds& ads = *_ads;
  const MediationAdsManager& m = ads.manager;
  json backoff = json::object();
  for (const auto& [key, seconds] : m.DelayTimes()) backoff[key] = seconds;  // whole seconds
  // The time of the last interstitial is rounded to thousandths: 12.34567 becomes 12345.67, then
  // 12346, then 12.346.
  json state = {
      {"banner", m.BannerShowing()},
      {"bannerStatus", MediationAdsStatusName(m.currentBannerAdStatus())},
      {"mrec", ads.network.mrecOnScreen()},
      {"showing", FullScreenFormat(ads.network)},
      {"lastInterstitial", std::round(ads.values.lastTimeShowInterstitial.Value() * 1000.0) / 1000.0},
      {"queue", m.QueuedCalls()},
      {"backoff", backoff},
  };
  // The countdown before the automatic interstitial, as it reads, or null while it is not shown.
  const ViewAutoShowAds* countdown = ads.viewAutoShowAdsInstance.Instance;
  state["countdown"] = countdown ? json(countdown->LabelText()) : json(nullptr);
  state["covered"] = CoveredButtons();
  // The play screen's free-hint button: "ready" (a video is ready), "loading", or null where it is not.
  Scene* scene = _runner->engine().CurrentScene();
  const Entity* freeHint = scene ? scene->Root().FindChild("Canvas/SafeArea/BottomBar/Hint/FreeHint") : nullptr;
  // A button hidden by itself or through a parent reads the same as one that does not exist.
  const ui::Button* button = freeHint && freeHint->activeInHierarchy() ? freeHint->GetComponent<ui::Button>() : nullptr;
  state["freeHint"] = !button ? json(nullptr) : json(button->interactable ? "ready" : "loading");
  // The second test asks whether an answer exists, not what it is, so a refusal counts as well.
  // The answer therefore stays visible after a script turns the consent region off again.
  if (ads.network.IsInConsentRegion() || ads.network.consent()) {
    const std::optional<bool> answer = ads.network.consent();
    state["consent"] = {{"region", ads.network.IsInConsentRegion()},
                        {"dialog", ads.network.consentDialogOpen()},
                        {"answer", !answer ? json(nullptr) : json(*answer ? "granted" : "refused")},
                        {"personalised", ads.network.personalisedAds()}};
  }
  if (ads.network.debuggerOpen()) {  // what the mediation debugger lists
    json units = json::array();
    for (const SandboxAdNetwork::UnitStatus& u : ads.network.UnitStatuses())
      units.push_back({{"format", u.format}, {"unit", u.unit}, {"state", u.state}, {"fill", u.fill}});
    const SandboxAdSettings& settings = ads.network.settings();
    state["debugger"] = {{"units", units}, {"latency", settings.latencySeconds}, {"seed", settings.seed}};
  }
  return state;
}

}  // namespace onestroke::tool
