// The notification managers: channel once, texts by device language, schedule and cancel.
#include "services/notifications/NotificationManager.h"

#include "platform/core/Runtime.h"

namespace onestroke {

// Sends reminders to the device's local-notification service. Callers use NotificationManager,
// which passes each call to a single AndroidNotificationManager; that one registers the channel,
// picks the text and fills in the notification. Whether the channel exists is remembered in the
// preferences, not in the object. ScheduleNotification does not register the channel itself, so
// RequestPermissions has to come first.
AndroidNotificationManager::AndroidNotificationManager(AndroidChanelSetting chanelSetting,
                                                       ILocalNotificationService& service)
    : _chanelSetting(std::move(chanelSetting)), _service(service) {}

bool AndroidNotificationManager::CreatedChannel() const { return Runtime::Prefs().GetInt(kCreatedChannelKey) == 1; }

void AndroidNotificationManager::SetCreatedChannel(bool created) {
  Runtime::Prefs().SetInt(kCreatedChannelKey, created ? 1 : 0);
}

void AndroidNotificationManager::CreateNotificationChanel() {
  _service.RegisterChannel(
      {_chanelSetting.chanelId, _chanelSetting.chanelName, _chanelSetting.importance, _chanelSetting.description});
}

void AndroidNotificationManager::RequestPermissions(std::function<void(PermissionStatus)> resultRequest) {
  // The flag is saved only after registration returns, so if registering throws, the next request
  // tries again.
  if (!CreatedChannel()) {
    CreateNotificationChanel();
    SetCreatedChannel(true);
  }
  // The answer is given before this method returns; a caller that needs none may pass an empty
  // function.
  if (resultRequest) resultRequest(PermissionStatus::Authorized);
}

void AndroidNotificationManager::ScheduleNotification(const ICustomNotificationSetting& setting, const DateTime& time,
                                                      std::optional<double> repeatIntervalSeconds,
                                                      const std::string& smallIcon, const std::string& largeIcon) {
  // Language and text are settled now, not when the reminder fires. A changed device language
  // shows only after the next scheduling, and a repeating reminder is handed over with this one
  // pick.
  const Language language = LanguageFromLocale(Runtime::Device().SystemLocale());
  const PushSetting& pick = setting.GetPushSetting(language).GetRandomSetting();
  LocalNotification notification;
  notification.id = setting.PushId();
  notification.channelId = _chanelSetting.chanelId;
  notification.title = pick.title;
  notification.text = pick.text;
  notification.smallIcon = smallIcon;
  notification.largeIcon = largeIcon;
  notification.fireTime = time;
  notification.repeatSeconds = repeatIntervalSeconds;
  _service.Schedule(notification);
}

NotificationManager::NotificationManager(AndroidChanelSetting androidChanelSetting, ILocalNotificationService& service)
    : _androidChanelSetting(std::move(androidChanelSetting)), _service(service) {}

INotificationManager& NotificationManager::CurrentPlatformManager() const {
  // Made on the first call of any kind, which may be the const GetPermissionStatus; hence the
  // mutable member. The settings are copied into the new manager, and the service is shared by
  // reference.
  if (!_currentPlatformManager)
    _currentPlatformManager = std::make_unique<AndroidNotificationManager>(_androidChanelSetting, _service);
  return *_currentPlatformManager;
}

PermissionStatus NotificationManager::GetPermissionStatus() const {
  return CurrentPlatformManager().GetPermissionStatus();
}

void NotificationManager::RequestPermissions(std::function<void(PermissionStatus)> resultRequest) {
  // The inner manager receives a callable wrapper even when the caller passed an empty function,
  // so the emptiness check has to sit inside it.
  CurrentPlatformManager().RequestPermissions([resultRequest](PermissionStatus status) {
    if (resultRequest) resultRequest(status);
  });
}

void NotificationManager::ScheduleNotification(const ICustomNotificationSetting& setting, const DateTime& time,
                                               std::optional<double> repeatIntervalSeconds,
                                               const std::string& smallIcon, const std::string& largeIcon) {
  CurrentPlatformManager().ScheduleNotification(setting, time, repeatIntervalSeconds, smallIcon, largeIcon);
}

void NotificationManager::CancelNotification(int pushId) { CurrentPlatformManager().CancelNotification(pushId); }
void NotificationManager::CancelAllNotification() { CurrentPlatformManager().CancelAllNotification(); }

}  // namespace onestroke
