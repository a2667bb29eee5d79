// Scene component that saves the configured storages whole when the application is paused.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "progress/storage/IDataStorage.h"
#include "progress/storage/InterfaceObject.h"

namespace onestroke {

class DataManager final : public ComponentOf<DataManager> {
 public:
  // The pause notification: true saves everything, false (coming back) does nothing.
  void OnApplicationPause(bool pauseStatus) override;
  // Runs the before-save handlers, then saves (forced) every storage of dataSources in order. A
  // storage that fails to write is logged and the others are still saved. Returns how many saved.
  int SaveAll();

  Event<> callBackBeforeSaveData;                       // scene-wired, may be empty
  Event<> onSaveFailed;                                 // after a SaveAll in which a storage could not be written
  std::vector<InterfaceObject<IDataStorage>> dataSources;  // the storages to save, in order
};

}  // namespace onestroke
