// What the game does once at start-up, before the first real scene: one line per action, in order.
#include "app/StartupActions.h"

#include "app/GameAds.h"
#include "app/GameInfo.h"
#include "app/GameRun.h"
#include "app/GameServices.h"
#include "app/PersistedValues.h"
#include "platform/core/Log.h"

namespace onestroke {

std::vector<StartupAction> StartupActions(Engine& engine) {
  Engine* e = &engine;
  return {
      {"announce the version", [] { Log::Info(GameVersionLine()); }},
      {"load the packs, stores and game session", [e] { e->Shared<GameRun>(); }},
      {"start the services: web requests, analytics, remote settings, reminders",
       [e] {
         const ServiceAddresses* chosen = e->FindShared<ServiceAddresses>();  // the command line's, if any
         InstallGameServices(*e, chosen ? *chosen : ServiceAddresses::FromBuild());
       }},
      {"record play sessions and schedule reminders on pause", [e] { StartReminders(*e, Services(*e)); }},
      // After the reminders, so each pause saves the session they have just recorded.
      {"save every storage on pause", [e] { InstallDataManager(*e, e->Shared<PersistedValues>()); }},
      {"check analytics, then set it up and fetch remote settings",
       [e] { StartAnalyticsAndRemoteConfig(*e, Services(*e)); }},
      {"start the ads, their impressions reported to analytics", [e] { StartAds(*e, &Services(*e).analytics); }},
  };
}

}  // namespace onestroke
