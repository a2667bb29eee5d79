// An analytics logger that keeps what it is given and tells its listeners (the scenario tool prints the
// ad impressions), then hands each event on to the next logger when one is set.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "services/analytics/AnalyticController.h"

namespace onestroke {

struct AnalyticsEvent {
  std::string name;
  AnalyticsParameters parameters;
};

class RecordingAnalyticsLogger final : public IAnalyticsLogger {
 public:
  void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override {
    events.push_back({eventName, parameters});
    onLogged.Raise(events.back());
    if (next) next->LogEvent(eventName, parameters);
  }

  std::vector<AnalyticsEvent> events;
  Event<const AnalyticsEvent&> onLogged;
  IAnalyticsLogger* next = nullptr;
};

}  // namespace onestroke
