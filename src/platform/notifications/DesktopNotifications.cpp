// Desktop notifications kept on disk and shown when due.
#include "platform/notifications/DesktopNotifications.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"

namespace onestroke {

namespace {

using json = nlohmann::ordered_json;

// Holds channels and pending notifications in memory and mirrors both to one JSON file. The
// constructor loads them through Read, and a change made by scheduling, cancelling or showing is
// written back by Save as a whole file. `_pending` stays sorted by fire time, which the insertion
// in Schedule and the early return in ShowDue rely on. ShowDue has to be called with the current
// time for anything to appear; it passes due entries to the presenter and drops them or moves them
// on.
constexpr double kMaxRepeatSeconds = 366.0 * 86400;  // a reminder repeats at least once a year

json ToJson(const LocalNotification& n) {
  return {{"id", n.id},
          {"channel", n.channelId},
          {"fireTime", n.fireTime.ToIsoString()},
          {"repeatSeconds", n.repeatSeconds ? json(*n.repeatSeconds) : json(nullptr)},
          {"title", n.title},
          {"text", n.text},
          {"smallIcon", n.smallIcon},
          {"largeIcon", n.largeIcon}};
}

// A whole number that fits an int; anything else (a fraction, 2e76, beyond 32 bits) is damage.
int IntField(const json& value, const char* name) {
  // The exception thrown here ends up in Read's catch, so one bad number marks the whole file as
  // damaged.
  const std::optional<int> number = JsonIntOf(value);
  if (!number) throw std::invalid_argument(std::string("bad ") + name);
  return *number;
}

// Throws nlohmann::json::exception on a wrong kind.
LocalNotification FromJson(const json& j) {
  // Only `id` and `fireTime` are required; an absent text field becomes an empty string, while one
  // of the wrong kind throws.
  LocalNotification n;
  n.id = IntField(j.at("id"), "id");
  n.channelId = j.value("channel", "");
  const auto fire = DateTime::ParseIso(j.at("fireTime").get<std::string>());
  if (!fire) throw std::invalid_argument("bad fireTime");
  n.fireTime = *fire;
  if (j.contains("repeatSeconds") && !j["repeatSeconds"].is_null()) {
    const double repeat = j["repeatSeconds"].get<double>();
    // ShowDue divides by this value, so zero must not get in. The negated range would also reject
    // NaN. The upper bound is 31622400 seconds.
    if (!(repeat > 0 && repeat <= kMaxRepeatSeconds)) throw std::invalid_argument("bad repeatSeconds");
    n.repeatSeconds = repeat;
  }
  n.title = j.value("title", "");
  n.text = j.value("text", "");
  n.smallIcon = j.value("smallIcon", "");
  n.largeIcon = j.value("largeIcon", "");
  return n;
}

}  // namespace

// Three outcomes: a missing file gives empty lists and no error, an unreadable one sets
// `unreadable`, and any other failure gives only an error text, which the constructor treats as
// damage.
DesktopNotifications::FileContents DesktopNotifications::Read(const std::filesystem::path& file) {
  FileContents contents;
  const FileRead read = ReadFileChecked(file, kMaxServiceFileBytes);
  if (read.state == FileRead::State::Missing) return contents;
  if (read.state != FileRead::State::Read) {
    contents.unreadable = read.state == FileRead::State::Unreadable;
    contents.error = read.error;
    return contents;
  }
  try {
    const json j = ParseJsonInput<json>(read.bytes, kMaxServiceFileBytes);
    // `at` throws when either array is absent, so a file without "channels" or "pending" counts as
    // damaged, not as empty.
    for (const auto& c : j.at("channels"))
      contents.channels.push_back({c.at("id").get<std::string>(), c.value("name", ""), c.contains("importance") ? IntField(c["importance"], "importance") : 3,
                                   c.value("description", "")});
    for (const auto& p : j.at("pending")) contents.pending.push_back(FromJson(p));
  } catch (const std::exception& e) {
    // Entries read before the failure are dropped too, so a damaged file never yields half a list.
    contents = {};
    contents.error = e.what();
  }
  return contents;
}

DesktopNotifications::DesktopNotifications(std::filesystem::path file,
                                           std::shared_ptr<INotificationPresenter> presenter)
    : _file(std::move(file)), _presenter(std::move(presenter)) {
  FileContents contents = Read(_file);
  if (contents.unreadable) {
    _fileUnreadable = true;
    Log::Error("Cannot read notification file " + _file.string() + " (" + contents.error +
               "); no reminders this run, and the file will not be saved over");
  } else if (!contents.error.empty()) {
    // The file must be moved before the first Save, which would otherwise write the now empty
    // lists over it.
    const auto aside = MoveAsideCorrupt(_file);
    Log::Error("Damaged notification file " + _file.string() + " (" + contents.error + ") kept as " + aside.string());
  }
  _channels = std::move(contents.channels);
  _pending = std::move(contents.pending);
  // The order in the file is not relied on. The stable sort keeps entries with equal times in file
  // order.
  std::stable_sort(_pending.begin(), _pending.end(),
                   [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto it = std::find_if(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == channel.id; });
  if (it != _channels.end()) *it = channel;
  else _channels.push_back(channel);
  Save();
}

// Erasing first keeps ids unique and lets a rescheduled entry move to its new place. `upper_bound`
// puts it after others of the same time: with A at 9:00 and B at 10:00, a new C at 9:00 gives A,
// C, B.
void DesktopNotifications::Schedule(const LocalNotification& notification) {
  std::erase_if(_pending, [&](const auto& n) { return n.id == notification.id; });
  auto at = std::upper_bound(_pending.begin(), _pending.end(), notification,
                             [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
  _pending.insert(at, notification);
  Save();
}

void DesktopNotifications::Cancel(int id) {
  if (std::erase_if(_pending, [id](const auto& n) { return n.id == id; }) > 0) Save();
}

// With nothing pending the write is skipped, unless the file does not exist yet; then it is
// created with the registered channels.
void DesktopNotifications::CancelAll() {
  if (_pending.empty() && std::filesystem::exists(_file)) return;
  _pending.clear();
  Save();
}

void DesktopNotifications::ShowDue(const DateTime& now) {
  // The list is sorted, so if the first entry is not due, none is, and calling this often costs
  // neither a copy nor a write.
  if (_pending.empty() || _pending.front().fireTime > now) return;
  std::vector<LocalNotification> kept;
  for (auto& n : _pending) {
    if (n.fireTime > now) {
      kept.push_back(n);
      continue;
    }
    // A failed Show is only logged. The entry is still dropped or moved on, so it is not tried
    // again for this time.
    if (_presenter && !_presenter->Show(n.title, n.text)) Log::Warning("Could not show the notification " + n.title);
    if (!n.repeatSeconds) continue;
    // The next time after now (a game closed for days shows a missed reminder once).
    const double late = now.SecondsSinceEpoch() - n.fireTime.SecondsSinceEpoch();
    // The added 1 puts the result after `now` even when it is exactly due. A daily reminder that
    // is 266400 s late (3 days and 2 hours) gives floor(3.08) + 1 = 4 steps, so it next fires 22
    // hours from now.
    const double steps = std::floor(late / *n.repeatSeconds) + 1;
    n.fireTime = n.fireTime.AddSeconds(steps * *n.repeatSeconds);
    kept.push_back(n);
  }
  // A repeated entry may now fire later than entries that follow it, so the order has to be
  // restored.
  std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
  _pending = std::move(kept);
  Save();
}

void DesktopNotifications::Save() const {
  // Changes still apply in memory in this case, but they last only for this run.
  if (_fileUnreadable) {
    Log::Error("Not saving reminders: " + _file.string() + " could not be read, so it is kept as it is");
    return;
  }
  json channels = json::array();
  for (const auto& c : _channels)
    channels.push_back({{"id", c.id}, {"name", c.name}, {"importance", c.importance}, {"description", c.description}});
  json pending = json::array();
  for (const auto& n : _pending) pending.push_back(ToJson(n));
  const std::string error = WriteFileAtomic(_file, json{{"channels", channels}, {"pending", pending}}.dump(2));
  if (!error.empty()) Log::Error("Cannot write " + _file.string() + ": " + error);
}

}  // namespace onestroke
