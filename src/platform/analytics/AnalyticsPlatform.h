// The analytics platform: named events with typed parameters, user properties and a readiness check.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace onestroke {

// One event parameter: text, a whole number or a 64-bit float.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
  bool operator==(const AnalyticsParameter&) const = default;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class AnalyticsDependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableOther };
const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status);

class IAnalyticsPlatform {
 public:
  virtual ~IAnalyticsPlatform() = default;
  // The platform's own name for the app-open event.
  virtual std::string AppOpenEventName() const = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  // Checks (and where it can, fixes) what the platform needs; `done` runs on the main thread.
  virtual void CheckAndFixDependenciesAsync(std::function<void(AnalyticsDependencyStatus)> done) = 0;
};

}  // namespace onestroke
