// The notification front: a platform-neutral interface, the Android-style manager over the device's
// local-notification service, and the front that makes that manager on first use.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/notifications/LocalNotifications.h"
#include "services/notifications/NotificationSettings.h"

namespace onestroke {

enum class PermissionStatus { NotDetermined = 0, Denied = 1, Authorized = 2 };

class INotificationManager {
 public:
  virtual ~INotificationManager() = default;
  virtual PermissionStatus GetPermissionStatus() const = 0;
  virtual void RequestPermissions(std::function<void(PermissionStatus)> resultRequest) = 0;
  virtual void ScheduleNotification(const ICustomNotificationSetting& setting, const DateTime& time,
                                    std::optional<double> repeatIntervalSeconds, const std::string& smallIcon,
                                    const std::string& largeIcon) = 0;
  virtual void CancelNotification(int pushId) = 0;
  virtual void CancelAllNotification() = 0;
};

class AndroidNotificationManager final : public INotificationManager {
 public:
  static constexpr const char* kCreatedChannelKey = "CreatedAndroidChannelNotification";

  AndroidNotificationManager(AndroidChanelSetting chanelSetting, ILocalNotificationService& service);

  // The preference "CreatedAndroidChannelNotification" is 1.
  bool CreatedChannel() const;
  void SetCreatedChannel(bool created);
  void CreateNotificationChanel();

  PermissionStatus GetPermissionStatus() const override { return PermissionStatus::Authorized; }
  // Registers the channel once per installation; no dialog is shown.
  void RequestPermissions(std::function<void(PermissionStatus)> resultRequest) override;
  // Texts picked at random in the device's language; sent under setting.PushId().
  void ScheduleNotification(const ICustomNotificationSetting& setting, const DateTime& time,
                            std::optional<double> repeatIntervalSeconds, const std::string& smallIcon,
                            const std::string& largeIcon) override;
  void CancelNotification(int pushId) override { _service.Cancel(pushId); }
  void CancelAllNotification() override { _service.CancelAll(); }

 private:
  AndroidChanelSetting _chanelSetting;
  ILocalNotificationService& _service;
};

// Forwards to the platform's manager, made at first use.
class NotificationManager final : public INotificationManager {
 public:
  NotificationManager(AndroidChanelSetting androidChanelSetting, ILocalNotificationService& service);

  INotificationManager& CurrentPlatformManager() const;

  PermissionStatus GetPermissionStatus() const override;
  void RequestPermissions(std::function<void(PermissionStatus)> resultRequest) override;
  void ScheduleNotification(const ICustomNotificationSetting& setting, const DateTime& time,
                            std::optional<double> repeatIntervalSeconds, const std::string& smallIcon,
                            const std::string& largeIcon) override;
  void CancelNotification(int pushId) override;
  void CancelAllNotification() override;

 private:
  AndroidChanelSetting _androidChanelSetting;
  ILocalNotificationService& _service;
  mutable std::unique_ptr<AndroidNotificationManager> _currentPlatformManager;
};

}  // namespace onestroke
