// What the data manager saves of the persisted values.
#include "app/PersistedValues.h"

namespace onestroke {

std::vector<InterfaceObject<IDataStorage>> PersistedValues::Storages() const {
  return {InterfaceObject<IDataStorage>(progressStorage), InterfaceObject<IDataStorage>(settingsStorage)};
}

DataManager& InstallDataManager(Engine& engine, const PersistedValues& values) {
  auto* manager = engine.PersistentRoot().CreateChild("DataManager")->AddComponent<DataManager>();
  manager->dataSources = values.Storages();
  return *manager;
}

}  // namespace onestroke
