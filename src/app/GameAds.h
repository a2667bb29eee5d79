// The ad layer of one run: the sandbox network (the desktop's stand-in for a phone's mediation SDK), the
// ad manager and the placement policy bound to the saved ad settings, the impression logger, and the
// objects on the persistent root that host the manager's routines and draw the test ads.
// One per engine (Engine::Shared<GameAds>()); its options come from Engine::Shared<AdsOptions>().
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/PersistedValues.h"
#include "platform/core/Args.h"
#include "platform/core/Engine.h"
#include "services/ads/AdHolders.h"
#include "services/ads/AdsController.h"
#include "services/ads/MediationAdsManager.h"
#include "services/ads/sandbox/SandboxAdNetwork.h"
#include "services/analytics/RecordingAnalyticsLogger.h"

namespace onestroke {

// The ad options of the command line.
struct AdsOptions {
  bool enableAds = true;                       // --no-ads turns it off
  std::optional<std::filesystem::path> settingsFile;  // --ads-settings FILE; default content/ads/sandbox.json
  std::optional<double> latencySeconds;        // --ads-latency SECONDS
  std::optional<double> fill;                  // --ads-fill RATE (0..1, every format)
  std::optional<uint32_t> seed;                // --ads-seed N
  bool debugger = false;                       // --ads-debugger: the mediation debugger once the network is ready

  // Takes the options above from args; the error text of a malformed value.
  static std::string FromCommandLine(Args& args, AdsOptions& options);
  // The sandbox settings: the file, then the options over it.
  SandboxAdSettings SandboxSettings() const;
};

class GameAds {
 public:
  // The running engine's options and persisted values.
  GameAds();
  GameAds(const AdsOptions& options, PersistedValues& values, Engine& engine);
  GameAds(const GameAds&) = delete;
  GameAds& operator=(const GameAds&) = delete;

  // The host and the test-ad screen on the persistent root, then the policy's Init; once per run.
  void Start();
  bool started() const { return _started; }  // Start has set the ads up (never without ads)

  AdAccount account;
  SandboxAdNetwork network;
  PersistedValues& values;  // the saved ad settings
  // Every impression passes here (the scenario tool listens), then goes on to analytics when it is up.
  RecordingAnalyticsLogger impressions;

  OpenAppAdLogicInstance openAppAdLogicInstance;
  ViewAutoShowAdsInstance viewAutoShowAdsInstance;
  MediationAdsManager manager;
  AdsController controller;

 private:
  Engine& _engine;
  bool _started = false;
};

// The start-up action: the engine's ads started, their impressions handed on to `analytics` (may be none).
void StartAds(Engine& engine, IAnalyticsLogger* analytics);

}  // namespace onestroke
