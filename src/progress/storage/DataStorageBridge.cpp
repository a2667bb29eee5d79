// Forwarding of storage calls through a bridge.
#include "progress/storage/DataStorageBridge.h"

namespace onestroke {

// Passes storage calls on to whatever the target reference resolves to at that moment. No pointer
// is kept between calls, so a changed target takes effect on the next one.
void DataStorageBridge::SaveData(bool forceSave) {
  if (auto* storage = target.Value()) storage->SaveData(forceSave);
}

void DataStorageBridge::LoadData() {
  if (auto* storage = target.Value()) storage->LoadData();
}

void DataStorageBridge::DeleteAllData() {
  if (auto* storage = target.Value()) storage->DeleteAllData();
}

void DataStorageBridge::DeleteData(const std::string& key) {
  if (auto* storage = target.Value()) storage->DeleteData(key);
}

DataValue DataStorageBridge::GetDataValue(const std::string& dataKey, DataValue defaultValue) {
  auto* storage = target.Value();
  // The default is moved only into a storage that resolved; otherwise the caller gets it back
  // unchanged.
  return storage ? storage->GetDataValue(dataKey, std::move(defaultValue)) : defaultValue;
}

void DataStorageBridge::SetData(const std::string& key, DataValue data) {
  if (auto* storage = target.Value()) storage->SetData(key, std::move(data));
}

}  // namespace onestroke
