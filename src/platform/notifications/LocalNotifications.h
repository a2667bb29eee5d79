// The device's local-notification service: a channel, notifications scheduled by identifier (a new one
// replaces a pending one with the same identifier), optional repetition, cancellation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace onestroke {

struct NotificationChannel {
  std::string id;
  std::string name;
  int importance = 3;  // the platform's importance level (3: default)
  std::string description;
  bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;                    // device-local
  std::optional<double> repeatSeconds;  // none: once
  bool operator==(const LocalNotification&) const = default;
};

class ILocalNotificationService {
 public:
  virtual ~ILocalNotificationService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Replaces a pending notification with the same id.
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  // The pending notifications, by fire time.
  virtual std::vector<LocalNotification> Pending() const = 0;
};

// Shows one notification on the desktop now; false when it could not.
class INotificationPresenter {
 public:
  virtual ~INotificationPresenter() = default;
  virtual bool Show(const std::string& title, const std::string& text) = 0;
};

}  // namespace onestroke
