// The desktop's local notifications: the pending ones kept in a file of the data folder, and one that
// falls due while the game runs shown through a presenter (the desktop's notification service).
//
// File (JSON): {"channels": [{"id", "name", "importance", "description"}],
//               "pending": [{"id", "channel", "fireTime": "YYYY-MM-DDTHH:MM:SS", "repeatSeconds": N or null,
//                            "title", "text", "smallIcon", "largeIcon"}]}
#pragma once

#include <filesystem>
#include <memory>

#include "platform/notifications/LocalNotifications.h"

namespace onestroke {

class DesktopNotifications final : public ILocalNotificationService {
 public:
  // `presenter` may be none (due notifications are then only taken off the list).
  DesktopNotifications(std::filesystem::path file, std::shared_ptr<INotificationPresenter> presenter);

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const LocalNotification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override;
  std::vector<LocalNotification> Pending() const override { return _pending; }

  // Shows what is due at `now`: a repeating one moves on to its next time after now, the others go.
  void ShowDue(const DateTime& now);

  // The pending notifications in `file`; none when it is missing, an error text when it cannot be read
  // (`unreadable`: kept as it is, never saved over) or is damaged (not JSON, too deep, too large, a bad
  // entry: set aside).
  struct FileContents {
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> pending;
    std::string error;
    bool unreadable = false;
  };
  static FileContents Read(const std::filesystem::path& file);

 private:
  void Save() const;

  std::filesystem::path _file;
  std::shared_ptr<INotificationPresenter> _presenter;
  std::vector<NotificationChannel> _channels;
  std::vector<LocalNotification> _pending;  // by fire time
  bool _fileUnreadable = false;             // there but not readable at start: never saved over
};

}  // namespace onestroke
