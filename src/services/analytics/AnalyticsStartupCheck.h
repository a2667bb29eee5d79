// Start-up check of the analytics platform: raises onInitialized once the platform reports it is ready.
#pragma once

#include <memory>

#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Event.h"

namespace onestroke {

class AnalyticsStartupCheck final : public ComponentOf<AnalyticsStartupCheck> {
 public:
  IAnalyticsPlatform* platform = nullptr;
  Event<> onInitialized;  // scene wiring: analytics Setup, then remote settings

  void Start() override;
  void OnDestroy() override { _alive.reset(); }

 private:
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // the answer is dropped once this is gone
};

}  // namespace onestroke
