// The run's shared objects, bound together once.
#include "app/GameRun.h"

namespace onestroke {

GameRun::GameRun() : GameRun(AppPaths::ContentDir(), Engine::Current()->Shared<PersistedValues>()) {}

GameRun::GameRun(const std::filesystem::path& contentDir, PersistedValues& values)
    : packs(LoadContentPacks(contentDir)), stores(contentDir, values) {
  BindSession(session, stores.Values(), stores.scores);
}

PlayBindings GameRun::Bindings() {
  PlayBindings b;
  b.session = &session;
  b.values = stores.Values();
  b.scores = &stores.scores;
  b.colors = &stores.colors;
  b.themes = &stores.themes;
  b.toasts = &toasts;
  b.normalPacks = packs.normal;
  b.dailyPacks = packs.daily;
  return b;
}

}  // namespace onestroke
