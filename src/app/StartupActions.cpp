// What the game does once at start-up, before the first real scene: one line per action, in order.
#include "app/StartupActions.h"

#include "app/GameInfo.h"
#include "app/GameStores.h"
#include "platform/core/Log.h"

namespace onestroke {

std::vector<StartupAction> StartupActions(Engine& engine, GameStores& stores) {
  Engine* e = &engine;
  GameStores* s = &stores;
  return {
      {"announce the version", [] { Log::Info(GameVersionLine()); }},
      {"save every storage on pause", [e, s] { InstallDataManager(*e, s->values); }},
      {"bind the game session", [s] { BindSession(s->session, s->Play().values, s->scores); }},
  };
}

}  // namespace onestroke
