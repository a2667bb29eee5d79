// What the main scene reports to analytics: each won level, the win-count milestones and the dot theme
// picked. The table of bindings is in ServiceEvents.cpp.
#pragma once

#include <vector>

#include "app/MainSceneBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "progress/saved/ValuePorts.h"
#include "services/analytics/AnalyticController.h"

namespace onestroke {

class GameRun;
class GameServices;
struct PersistedValues;

// Listens to saved values that outlive the scene while it is active.
class SavedValueAnalytics final : public ComponentOf<SavedValueAnalytics> {
 public:
  AnalyticController* analytics = nullptr;
  IValueRef<int>* winCount = nullptr;
  IValueRef<int>* themeIndex = nullptr;
  std::vector<int> winCountsToReport;  // milestones sent as winCount_N

  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription _winCountChanged, _themeChanged;
};

// Binds the main scene's events to analytics.
void BindServiceEvents(const MainScene& scene, GameRun& run, GameServices& services, PersistedValues& values);

}  // namespace onestroke
