// What the main scene tells the services: each won level, the win-count milestones and the dot theme
// picked go to analytics; from a number of wins on, each win asks for the rating prompt until the
// player has rated; the version check. The bindings are in ServiceEvents.cpp.
#pragma once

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
  IValueRef<int>* themeIndex = nullptr;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription _themeChanged;
};

// Binds the main scene's events to analytics.
void BindServiceEvents(const MainScene& scene, GameRun& run, GameServices& services, PersistedValues& values);

}  // namespace onestroke
