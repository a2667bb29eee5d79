// Saving every configured storage on the pause notification.
#include "progress/storage/DataManager.h"

#include <exception>

namespace onestroke {

// Going into pause writes out all the configured storages, with the handlers run first so that
// values they set are part of the same save.
void DataManager::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) SaveAll();
}

int DataManager::SaveAll() {
  callBackBeforeSaveData.Raise();
  int saved = 0;
  bool failed = false;
  for (const auto& source : dataSources) {
    IDataStorage* storage = source.Value();
    if (!storage) continue;
    try {
      storage->SaveData(true);
      ++saved;
    } catch (const std::exception& e) {
      Log::Error(std::string("Save failed: ") + e.what(), this);
      failed = true;
    }
  }
  // Raised once, after every storage has had its turn, however many failed.
  if (failed) onSaveFailed.Raise();
  return saved;
}

}  // namespace onestroke
