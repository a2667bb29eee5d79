// Session log, folding by time of day, the choice of reminder times and their fire times.
#include "services/notifications/NotificationDailySchedule.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace onestroke {

namespace {

// Logs when and how long the game is played and books daily reminders at the times of day played
// longest. Awake opens the current session and seeds an empty log; each pause writes the session
// to the log and then, if reminders are enabled, ScheduleNotice folds, ranks and picks the times.
// The log is a shared list kept in the data store under kSessionsKey: methods change the list they
// get from Sessions and store it again with SetData.
constexpr double kSecondsPerDay = 24 * 3600;

std::string TimeText(const DateTime& t) { return t.Format("MM/dd/yyyy HH:mm:ss"); }

// A duration as hh:mm:ss.
std::string DurationText(double seconds) {
  // Fractions are cut and hours do not wrap at a day: 3725.9 gives 01:02:05 and 90000 gives
  // 25:00:00.
  const auto whole = static_cast<int64_t>(std::floor(seconds));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string LengthText(const SessionData& s) { return DurationText(s.LengthSeconds()); }

DateTime Midnight(const DateTime& t) { return t.Date(); }

}  // namespace

// Instance is set between the schedule's Awake and OnDestroy; outside that span the call only logs
// a warning.
void NotificationDailyScheduleInstance::ResetNotice() {
  if (Instance) Instance->ClearAndStopNoticeData();
  else Log::Warning("ResetNotice: no notification schedule is running");
}

double NotificationDailySchedule::TimeOfDaySeconds(const DateTime& t) {
  return t.Hour() * 3600.0 + t.Minute() * 60.0 + t.Second() + t.Millisecond() / 1000.0;
}

// Null means no storage or an unreadable log, which differs from an empty list, so callers test
// for it before use.
std::shared_ptr<SessionList> NotificationDailySchedule::Sessions() const {
  IDataStorage* storage = dataStore.Value();
  if (!storage) return nullptr;
  try {
    auto list = storage->GetData<std::shared_ptr<SessionList>>(kSessionsKey, std::make_shared<SessionList>());
    if (!list) {  // a stored null
      list = std::make_shared<SessionList>();
      storage->SetData(kSessionsKey, list);
    }
    return list;
  } catch (const std::exception& e) {
    Log::Error(std::string("The session log cannot be read: ") + e.what(), this);
    return nullptr;
  }
}

void NotificationDailySchedule::RequiredBindings(BindingCheck& check) const {
  check(dataStore.Value(), "dataStore");
  check(notificationManager, "notificationManager");
  check(notificationSetting, "notificationSetting");
  check(instanceObject, "instanceObject");
  check(enableNotification, "enableNotification");
}

void NotificationDailySchedule::Awake() {
  instanceObject->Instance = this;
  _currentData = SessionData{Runtime::Now(), 0};
  auto sessions = Sessions();
  // Null is left alone; only a log that was read and found empty is seeded.
  if (sessions && sessions->empty()) AddDefaultSessionData();
}

void NotificationDailySchedule::OnDestroy() {
  // Another schedule may have registered itself since, and its pointer must stay.
  if (instanceObject->Instance == this) instanceObject->Instance = nullptr;
}

void NotificationDailySchedule::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus) return;
  // The session is logged before scheduling so that this run counts in the choice, and it is
  // logged even with reminders off.
  AddSessionData();
  if (enableNotification->Value()) ScheduleNotice();
}

// Two three-minute sessions, at 12:30 and 20:30 today, give a new log something to pick from. They
// are eight hours apart, so the default 120-minute spacing keeps both.
void NotificationDailySchedule::AddDefaultSessionData() {
  const DateTime midnight = Midnight(Runtime::Now());
  AddData({midnight.AddSeconds(12 * 3600 + 30 * 60), SessionData::TicksOfSeconds(180)});
  AddData({midnight.AddSeconds(20 * 3600 + 30 * 60), SessionData::TicksOfSeconds(180)});
}

void NotificationDailySchedule::AddData(const SessionData& data) {
  auto sessions = Sessions();
  if (!sessions) return;
  SessionData copy = data.Clone();
  for (auto& entry : *sessions) {
    // Starts less than 10 seconds apart count as the same session. A run that pauses after 5
    // minutes and again after 12 has one start time, so it ends as one entry of 12 minutes, not
    // two.
    if (std::abs(entry.time.SecondsSinceEpoch() - copy.time.SecondsSinceEpoch()) >= 10) continue;
    // The longer length wins, so a later pause with a smaller measured length cannot shorten the
    // entry.
    copy.lengthTicks = std::max(copy.lengthTicks, entry.lengthTicks);
    entry = copy;
    dataStore.Value()->SetData(kSessionsKey, sessions);
    Log::Info("NT Replace Data: " + TimeText(copy.time) + "=>" + LengthText(copy), this);
    return;
  }
  sessions->push_back(copy);
  dataStore.Value()->SetData(kSessionsKey, sessions);
  Log::Info("NT Add Data: " + TimeText(copy.time) + "=>" + LengthText(copy), this);
}

void NotificationDailySchedule::AddSessionData() {
  // Empty after ClearAndStopNoticeData, so the rest of that run is not logged.
  if (!_currentData) return;
  // A clock set back during the run gives no negative length.
  _currentData->lengthTicks = SessionData::TicksOfSeconds(
      std::max(0.0, Runtime::Now().SecondsSinceEpoch() - _currentData->time.SecondsSinceEpoch()));
  AddData(*_currentData);
}

// Dates are ignored and `source` stays untouched. With 60 minutes, sessions at 10:00 (5 min),
// 10:40 (10 min) and 11:20 (3 min) fold first into 10:40 with 15 min, then into 10:40 with 18 min.
// A gap of exactly `combineMinutes` is not folded.
SessionList NotificationDailySchedule::SimplerData(const SessionList& source, int combineMinutes) {
  SessionList list = source;
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return TimeOfDaySeconds(a.time) < TimeOfDaySeconds(b.time); });
  // Each pass merges the first close pair and starts again, because the merged time can change the
  // gap to either neighbour. The list shrinks by one each time, so the loop ends.
  for (;;) {
    size_t i = 0;
    while (i + 1 < list.size() &&
           TimeOfDaySeconds(list[i + 1].time) - TimeOfDaySeconds(list[i].time) >= combineMinutes * 60.0)
      ++i;
    if (i + 1 >= list.size()) return list;
    const SessionData& a = list[i];
    const SessionData& b = list[i + 1];
    // The longer session gives the time, the later one on a tie. `a` refers to list[i], so the
    // result is built before that element is overwritten.
    SessionData merged{a.lengthTicks > b.lengthTicks ? a.time : b.time, a.lengthTicks + b.lengthTicks};
    list[i] = merged;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
}

SessionList NotificationDailySchedule::GetCombinedSessions() const {
  auto sessions = Sessions();
  return sessions ? SimplerData(*sessions, 60) : SessionList{};
}

std::vector<std::pair<double, double>> NotificationDailySchedule::GetTopTimeOfDay() const {
  SessionList folded = GetCombinedSessions();
  // The stable sort keeps equal lengths in time-of-day order, so the two default sessions come out
  // as 12:30, then 20:30.
  std::stable_sort(folded.begin(), folded.end(), [](const auto& a, const auto& b) { return a.lengthTicks > b.lengthTicks; });
  std::vector<std::pair<double, double>> top;
  for (const auto& s : folded) top.emplace_back(TimeOfDaySeconds(s.time), s.LengthSeconds());
  return top;
}

void NotificationDailySchedule::ScheduleNotice() {
  if (!HasRequiredBindings()) return;
  auto sessions = Sessions();
  // Returning here comes before any cancelling, so reminders already booked stay as they are.
  if (!sessions || sessions->empty()) return;
  for (const auto& s : *sessions)
    Log::Info(fmt::format("Session: {}=>{}", TimeText(s.time), s.LengthSeconds() / 60), this);
  const auto top = GetTopTimeOfDay();
  for (const auto& [timeOfDay, length] : top)
    Log::Info("Top: " + DurationText(timeOfDay) + "=>" + DurationText(length), this);

  std::vector<double> selected;
  for (const auto& [timeOfDay, length] : top) {
    if (static_cast<int>(selected.size()) >= noticePerDay) break;
    // Times are taken longest first, and one too near an earlier pick is skipped. With 120
    // minutes, 20:30 (40 min), 19:00 (30 min) and 12:30 (3 min) give 20:30 and 12:30, as 19:00 is
    // only 90 minutes from the first.
    const bool tooClose = std::any_of(selected.begin(), selected.end(), [&, ts = timeOfDay](double s) {
      return std::abs(s - ts) < differentMin * 60.0;
    });
    if (!tooClose) selected.push_back(timeOfDay);
  }

  // One identifier per reminder time, so a service that replaces by identifier keeps them all; the
  // ones of an earlier, longer choice go first.
  for (int i = 0; i < noticePerDay; ++i) notificationManager->CancelNotification(notificationSetting->PushId() + i);
  const DateTime now = Runtime::Now();
  const DateTime midnight = Midnight(now);
  for (size_t i = 0; i < selected.size(); ++i) {
    DateTime fire = midnight.AddSeconds(selected[i]);
    // A time already past or less than an hour away moves to tomorrow: at 20:00 a 20:30 reminder
    // waits a day, while one at 21:00 still fires today.
    if (fire < now.AddSeconds(3600)) fire = fire.AddSeconds(kSecondsPerDay);
    Log::Info("Start Schedule: " + TimeText(fire), this);
    // At most noticePerDay times were selected, so `i` stays within the offsets cancelled above.
    const OffsetNotificationSetting setting(*notificationSetting, static_cast<int>(i));
    notificationManager->ScheduleNotification(setting, fire, kSecondsPerDay, kIcon, kIcon);
  }
}

void NotificationDailySchedule::ClearAndStopNoticeData() {
  // Dropping the current session keeps later pauses of this run from writing it back into the
  // cleared log.
  _currentData.reset();
  if (auto sessions = Sessions()) {
    sessions->clear();
    dataStore.Value()->SetData(kSessionsKey, sessions);
  }
  // Runs after the clearing, so the two default sessions are all the log holds.
  AddDefaultSessionData();
  Log::Info("Notification Data Cleared!", this);
}

}  // namespace onestroke
