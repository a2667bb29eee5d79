// The game's only door to the analytics platform: the event vocabulary, the debug lines, and the gate
// that sends nothing before Setup or in a development build.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/core/Event.h"

namespace onestroke {

// What the ad layer needs to report impressions (ready-made parameter records, no debug line).
class IAnalyticsLogger {
 public:
  virtual ~IAnalyticsLogger() = default;
  virtual void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};

class AnalyticController final : public IAnalyticsLogger {
 public:
  using TextPairs = std::vector<std::pair<std::string, std::string>>;
  using IntPairs = std::vector<std::pair<std::string, int>>;
  static constexpr const char* ParamLocalTime = "local_time";
  static constexpr const char* ParamAppVersionName = "app_version_name";

  // `platform` may be none (nothing is sent); `developmentBuild` defaults to the build setting.
  explicit AnalyticController(IAnalyticsPlatform* platform = nullptr);
  AnalyticController(IAnalyticsPlatform* platform, bool developmentBuild);
  void SetPlatform(IAnalyticsPlatform* platform) { _platform = platform; }

  bool Initialized = false;
  // Events reach the platform only in a release build after Setup.
  bool EnableLog() const { return !_developmentBuild && Initialized; }

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const TextPairs& parameters);
  void LogEvent(const std::string& eventName, const IntPairs& parameters);
  void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
  void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
  void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
  void SetUserProperty(const std::string& keyName, const std::string& property);
  void DebugLogEvent(const std::string& eventName, const TextPairs& parameters);

  // The app-open event with "local_time" and "app_version_name"; from then on events are sent.
  void Setup();
  void LogShare() { LogEvent("share"); }
  void LogOpenRateLink() { LogEvent("open_rate_link"); }
  void LogOpenMoreGame() { LogEvent("open_more_game"); }
  void LogCompleteLevel(int levelIndex) { LogEvent("complete_level_" + std::to_string(levelIndex)); }
  void LogEventWinCount(int winCount) { LogEvent("winCount_" + std::to_string(winCount)); }
  void LogThemeEventSelect(int indexTheme) { LogEvent("Theme_selected_" + std::to_string(indexTheme)); }
  void LogSessionStart(int sessionCount, int day) {
    LogEvent("session_start_" + std::to_string(sessionCount) + "_D" + std::to_string(day));
  }

  // Every event the game logs, sent or not, with its parameters (the scenario tool prints them).
  Event<const std::string&, const AnalyticsParameters&> onEventLogged;

 private:
  void Send(const std::string& eventName, const AnalyticsParameters& parameters);

  IAnalyticsPlatform* _platform;
  bool _developmentBuild;
};

}  // namespace onestroke
