// A storage that forwards every call to the storage its target names, resolved anew on each call.
#pragma once

#include "progress/storage/IDataStorage.h"
#include "progress/storage/InterfaceObject.h"

namespace onestroke {

// With an unresolvable target every call is logged by the reference and does nothing; reads return
// the default without storing it.
class DataStorageBridge : public IDataStorage, public ILogContext {
 public:
  DataStorageBridge() = default;
  explicit DataStorageBridge(InterfaceObject<IDataStorage> target_) : target(std::move(target_)) {}

  void SaveData(bool forceSave) override;
  void LoadData() override;
  void DeleteAllData() override;
  void DeleteData(const std::string& key) override;
  DataValue GetDataValue(const std::string& dataKey, DataValue defaultValue) override;
  void SetData(const std::string& key, DataValue data) override;
  std::string LogName() const override { return "DataStorageBridge"; }

  InterfaceObject<IDataStorage> target;
};

}  // namespace onestroke
