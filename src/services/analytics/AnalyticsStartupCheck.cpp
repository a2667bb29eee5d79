// Asks the analytics platform for its prerequisites once, at the component's start.
#include "services/analytics/AnalyticsStartupCheck.h"

#include <string>

#include "platform/core/Entity.h"  // the component template's CloneInto
#include "platform/core/Log.h"

namespace onestroke {

void AnalyticsStartupCheck::Start() {
  Log::Info("Checking analytics dependencies...", this);
  if (!platform) {
    Log::Error("Analytics has no platform: analytics stays off", this);
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  platform->CheckAndFixDependenciesAsync([this, alive](AnalyticsDependencyStatus status) {
    if (alive.expired()) return;
    if (status == AnalyticsDependencyStatus::Available) {
      onInitialized.Raise();
      return;
    }
    Log::Error(std::string("Could not resolve all analytics dependencies: ") + AnalyticsDependencyStatusName(status),
               this);
  });
}

}  // namespace onestroke
