// What the data manager saves of the persisted values.
#include "app/PersistedValues.h"

#include <utility>

#include "app/GameRun.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

std::vector<InterfaceObject<IDataStorage>> PersistedValues::Storages() const {
  return {InterfaceObject<IDataStorage>(progressStorage), InterfaceObject<IDataStorage>(settingsStorage)};
}

DataManager& InstallDataManager(Engine& engine, const PersistedValues& values) {
  auto* manager = engine.PersistentRoot().CreateChild("DataManager")->AddComponent<DataManager>();
  manager->dataSources = values.Storages();
  // A save that fails (a full disk, a read-only folder) is told once a run; every later pause tries again.
  if (GameRun* run = engine.FindShared<GameRun>())
    manager->onSaveFailed.Subscribe([toasts = &run->toasts, told = false]() mutable {
      if (std::exchange(told, true)) return;
      toasts->InvokeEventShowToast(TextLocalizeStore::Shared().GetText("common.progressNotSaved"));
    });
  return *manager;
}

}  // namespace onestroke
