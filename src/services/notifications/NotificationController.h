// At start-up: registers the reminder channel once and cancels every pending reminder.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "progress/saved/ValuePorts.h"
#include "services/notifications/NotificationManager.h"

namespace onestroke {

class NotificationController final : public ComponentOf<NotificationController> {
 public:
  static constexpr const char* CountTimeOpenAppKey = "CountTimeOpenApp";

  INotificationManager* notificationManager = nullptr;
  IValueRef<bool>* flagCanRequestPermission = nullptr;  // may be none

  void Awake() override;

 private:
  Routine IeCancelWhenAllowed();
};

}  // namespace onestroke
