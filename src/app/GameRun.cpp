// The run's shared objects, bound together once.
#include "app/GameRun.h"

#include "platform/core/StartupTimeline.h"

namespace onestroke {

GameRun::GameRun() : GameRun(AppPaths::ContentDir(), Engine::Current()->Shared<PersistedValues>()) {}

GameRun::GameRun(const std::filesystem::path& contentDir, PersistedValues& values)
    : packs(LoadContentPacks(contentDir)), stores(contentDir, values) {
  BindSession(session, stores.Values(), stores.scores);
  StartupTimeline::Mark("content");
}

PlayBindings GameRun::Bindings() { return stores.Bindings(session, toasts, packs.normal, packs.daily); }

}  // namespace onestroke
