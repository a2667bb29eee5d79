// The play-session log and the daily reminder times picked from it: each run is one session (start,
// length); at every pause the sessions are folded by time of day, ranked by length, and up to
// noticePerDay times at least differentMin minutes apart become daily reminders, each under its own id.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "progress/saved/ValuePorts.h"
#include "progress/saved/SessionData.h"
#include "progress/storage/IDataStorage.h"
#include "progress/storage/InterfaceObject.h"
#include "services/notifications/NotificationManager.h"

namespace onestroke {

class NotificationDailySchedule;

// Holder of the live schedule; ResetNotice clears its log.
class NotificationDailyScheduleInstance {
 public:
  NotificationDailySchedule* Instance = nullptr;
  void ResetNotice();
};

class NotificationDailySchedule final : public ComponentOf<NotificationDailySchedule> {
 public:
  static constexpr const char* kSessionsKey = "Sessions";
  static constexpr const char* kIcon = "icon_0";

  InterfaceObject<IDataStorage> dataStore;
  INotificationManager* notificationManager = nullptr;
  std::shared_ptr<ICustomNotificationSetting> notificationSetting;
  NotificationDailyScheduleInstance* instanceObject = nullptr;
  int noticePerDay = 2;
  int differentMin = 120;
  IValueRef<bool>* enableNotification = nullptr;

  // The stored list (the first read stores an empty one); null without a storage.
  std::shared_ptr<SessionList> Sessions() const;

  void ScheduleNotice();
  void AddData(const SessionData& data);
  void AddSessionData();
  void AddDefaultSessionData();
  // (time of day in seconds, length in seconds), longest first.
  std::vector<std::pair<double, double>> GetTopTimeOfDay() const;
  SessionList GetCombinedSessions() const;
  void ClearAndStopNoticeData();

  // Sessions whose times of day are less than `combineMinutes` apart, folded into one.
  static SessionList SimplerData(const SessionList& source, int combineMinutes);
  static double TimeOfDaySeconds(const DateTime& t);

  void RequiredBindings(BindingCheck& check) const override;
  void Awake() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnDestroy() override;

 private:
  std::optional<SessionData> _currentData;
};

}  // namespace onestroke
