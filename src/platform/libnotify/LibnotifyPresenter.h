// Shows notifications through the desktop's notification service (libnotify over D-Bus).
#pragma once

#include "platform/notifications/LocalNotifications.h"

namespace onestroke {

class LibnotifyPresenter final : public INotificationPresenter {
 public:
  ~LibnotifyPresenter() override;
  // Connects on first use; false without a notification service on the desktop.
  bool Show(const std::string& title, const std::string& text) override;

 private:
  bool _initialised = false;
};

}  // namespace onestroke
