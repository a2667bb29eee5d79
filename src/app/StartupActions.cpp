// What the game does once at start-up, before the first real scene: one line per action, in order.
#include "app/StartupActions.h"

#include <memory>

#include "app/GameAds.h"
#include "app/GameInfo.h"
#include "app/GameRun.h"
#include "app/GameServices.h"
#include "app/PersistedValues.h"
#include "platform/core/Log.h"

namespace onestroke {

std::vector<StartupAction> StartupActions(Engine& engine) {
  Engine* e = &engine;
  auto services = std::make_shared<GameServices*>(nullptr);  // made by one action, used by a later one
  return {
      {"announce the version", [] { Log::Info(GameVersionLine()); }},
      {"save every storage on pause", [e] { InstallDataManager(*e, e->Shared<PersistedValues>()); }},
      {"load the packs, stores and game session", [e] { e->Shared<GameRun>(); }},
      {"start web requests; check analytics, then set it up and fetch remote settings",
       [e, services] {
         *services = &InstallGameServices(*e, ServiceAddresses::FromBuild());
         StartAnalyticsAndRemoteConfig(*e, **services);
       }},
      {"start the ads, their impressions reported to analytics",
       [e, services] { StartAds(*e, *services ? &(*services)->analytics : nullptr); }},
  };
}

}  // namespace onestroke
