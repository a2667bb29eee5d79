// Channel registration and cancel-all at start.
#include "services/notifications/NotificationController.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace onestroke {

// On an iPhone nothing happens until the stored open count is above zero. Past that gate, pending
// notifications are cancelled at once if permission is already Authorized, otherwise by a routine
// that polls the permission flag.
void NotificationController::Awake() {
  const bool isCanRequestNotiPermission =
      Runtime::Device().Kind() != PlatformKind::IPhone || Runtime::Prefs().GetInt(CountTimeOpenAppKey) > 0;
  if (!isCanRequestNotiPermission) return;
  if (!notificationManager) {
    Log::Error("NotificationController has no notification manager", this);
    return;
  }
  if (notificationManager->GetPermissionStatus() == PermissionStatus::Authorized) {
    notificationManager->RequestPermissions(nullptr);
    notificationManager->CancelAllNotification();
    return;
  }
  StartRoutine(IeCancelWhenAllowed());
}

Routine NotificationController::IeCancelWhenAllowed() {
  // With no flag set the loop is skipped, and the cancel comes about 3.5 seconds after the start.
  co_await WaitSeconds(0.5);
  while (flagCanRequestPermission && !flagCanRequestPermission->Value()) co_await WaitSeconds(0.5);
  co_await WaitSeconds(3);
  notificationManager->CancelAllNotification();
}

}  // namespace onestroke
