// A sandbox network, the ad manager and its routine host on a headless engine, with time moved on
// frame by frame; every call and callback of the network is recorded with the time it happened.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/HeadlessRunner.h"
#include "progress/saved/ValuePorts.h"
#include "services/ads/AdSceneComponents.h"
#include "services/ads/MediationAdsManager.h"
#include "services/ads/sandbox/SandboxAdNetwork.h"
#include "services/analytics/RecordingAnalyticsLogger.h"

namespace onestroke::test {

inline AdAccount SandboxAccount() {
  AdAccount a;
  a.BannerAdUnitId = "b";
  a.InterstitialAdUnitId = "i";
  a.InterstitialAutoShowAdUnitId = "ia";
  a.RewardedAdUnitId = "r";
  a.OpenAppAdUnitId = "o";
  a.MrecAdUnitId = "m";
  a.impressionEventName = "mediation_impression";
  return a;
}

class AdsFixture : public ::testing::Test {
 protected:
  struct Seen {
    SandboxAdTrace trace;
    double at;  // engine seconds
  };

  explicit AdsFixture(AdAccount account = SandboxAccount()) : network(Settings(), {{"ia", "inter_auto"}}), manager(network, account) {
    network.onTrace.Subscribe([this](const SandboxAdTrace& t) { seen.push_back({t, runner.engine().time().time}); });
    manager.analyticController = &analytics;
    manager.NeedShowMrecAdConfig = &mrecConfig;
    manager.allowOpenAppAd = &allowOpenAppAd;
    manager.IsApplicationPaused = &paused;
    manager.openAppAdLogicInstance = &holder;
    Entity* e = runner.engine().PersistentRoot().CreateChild("Host");
    e->SetActive(false);
    auto* host = e->AddComponent<OpenAppAdLogic>();
    host->openAppAdLogicInstance = &holder;
    e->SetActive(true);
  }

  static SandboxAdSettings Settings() {
    SandboxAdSettings s;
    s.latencySeconds = 0;
    return s;
  }
  void Fill(const char* format, bool on) { network.settings().fill[format] = on ? 1 : 0; }
  // Runs frames of 1/60 s, the network's time with them.
  void Advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      runner.Step(1);
      network.Update(1.0 / 60);
    }
  }
  // Init and every format set up (five queued calls, one a second).
  void StartAll() {
    manager.Init();
    Advance(7);
  }
  std::vector<double> Times(const char* kind, const std::string& unit) const {
    std::vector<double> times;
    for (const Seen& s : seen)
      if (s.trace.kind == kind && s.trace.unit == unit) times.push_back(s.at);
    return times;
  }
  size_t Impressions(const std::string& unit) const {
    size_t n = 0;
    for (const AnalyticsEvent& e : analytics.events)
      if (e.name == "ad_impression" && std::get<std::string>(e.parameters.at(2).value) == unit) ++n;
    return n;
  }

  HeadlessRunner runner;
  SandboxAdNetwork network;
  MediationAdsManager manager;
  RecordingAnalyticsLogger analytics;
  MemoryValue<int> mrecConfig{1}, allowOpenAppAd{1};
  MemoryValue<bool> paused{false};
  OpenAppAdLogicInstance holder;
  std::vector<Seen> seen;
};

}  // namespace onestroke::test
