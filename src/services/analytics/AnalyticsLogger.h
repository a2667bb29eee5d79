// The analytics logger as the ad layer and the scene wiring reach it: named events, with or without a
// ready-made parameter list. The analytics controller implements it; until it is set up, or in tools
// and tests, RecordingAnalyticsLogger keeps what was logged.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Event.h"

namespace onestroke {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
  bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

class IAnalyticsLogger {
 public:
  virtual ~IAnalyticsLogger() = default;
  // An event without parameters (names with a number in them are distinct events).
  virtual void LogEvent(const std::string& eventName) = 0;
  // An event with a ready-made parameter list (ad impressions); no debug line.
  virtual void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// Keeps every event and tells its listeners (the scenario tool prints them).
class RecordingAnalyticsLogger final : public IAnalyticsLogger {
 public:
  void LogEvent(const std::string& eventName) override { LogEvent(eventName, {}); }
  void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override {
    events.push_back({eventName, parameters});
    onLogged.Raise(events.back());
  }

  std::vector<AnalyticsEvent> events;
  Event<const AnalyticsEvent&> onLogged;
};

}  // namespace onestroke
