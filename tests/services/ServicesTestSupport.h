// Helpers for the service tests: an engine with one empty scene, and an analytics platform that records.
#pragma once

#include <string>
#include <vector>

#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/core/HeadlessRunner.h"

namespace onestroke::test {

// A headless engine with an empty scene loaded; components go on their own entity in it.
class EngineFixture {
 public:
  EngineFixture() {
    runner.engine().RegisterScene(0, [](Scene&) {});
    runner.engine().LoadScene(0);
    runner.Step(1);
  }
  template <class T>
  T& Add(const std::string& name = "component") {
    return *runner.engine().CurrentScene()->Root().CreateChild(name)->AddComponent<T>();
  }
  void Frames(int n) { runner.Step(n); }
  HeadlessRunner runner;
};

class RecordingAnalytics final : public IAnalyticsPlatform {
 public:
  struct Sent {
    std::string name;
    AnalyticsParameters parameters;
    bool operator==(const Sent&) const = default;
  };
  std::vector<Sent> events;
  std::vector<std::pair<std::string, std::string>> properties;
  AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available;

  std::string AppOpenEventName() const override { return "app_open"; }
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
    events.push_back({name, parameters});
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    properties.emplace_back(name, value);
  }
  void CheckAndFixDependenciesAsync(std::function<void(AnalyticsDependencyStatus)> done) override { done(status); }
};

}  // namespace onestroke::test
