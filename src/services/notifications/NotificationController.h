// At start-up: registers the reminder channel once and cancels every pending reminder.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "progress/saved/SavedDataObjects.h"
#include "services/notifications/NotificationManager.h"

namespace onestroke {

class NotificationController final : public ComponentOf<NotificationController> {
 public:
  static constexpr const char* CountTimeOpenAppKey = "CountTimeOpenApp";

  INotificationManager* notificationManager = nullptr;
  std::shared_ptr<SavedDataBoolObject> flagCanRequestPermission;  // may be none

  void Awake() override;

 private:
  Routine IeCancelWhenAllowed();
};

}  // namespace onestroke
