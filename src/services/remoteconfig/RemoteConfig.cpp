// The remote settings cycle: defaults, fetch, activation and the copy into saved objects.
#include "services/remoteconfig/RemoteConfig.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace onestroke {

namespace {

// The device's date and time format for the log lines.
std::string DeviceTime(const DateTime& t) { return t.Format("MM/dd/yyyy HH:mm:ss"); }

}  // namespace

// Brings remote integer settings into the game's saved objects. Init hands the current saved
// values to the service as defaults, then a chain of callbacks fetches, activates and finally
// copies the values over. Each entry has one key per platform, and the one chosen here is used
// both for the defaults and for the copy.
std::string RemoteConfig::ConfigData::key() const {
  return Runtime::Device().Kind() == PlatformKind::IPhone ? keyIOS : keyAndroid;
}

std::vector<RemoteConfig::ConfigData> RemoteConfig::ListConfigDataCorrect() const {
  std::vector<ConfigData> correct;
  // An entry without a key on this platform is left out of both the defaults and the copy.
  for (const auto& entry : listConfigData)
    if (!entry.key().empty()) correct.push_back(entry);
  return correct;
}

template <class Fn>
auto RemoteConfig::WhileAlive(Fn fn) {
  // The callbacks capture a bare `this` and may be answered late, so each checks first that
  // `_alive` still exists and otherwise does nothing.
  return [alive = std::weak_ptr<bool>(_alive), fn](auto... args) {
    if (!alive.expired()) fn(args...);
  };
}

void RemoteConfig::Init() {
  if (!service) {
    Log::Error("RemoteConfig has no remote-configuration service", this);
    return;
  }
  std::map<std::string, int32_t> defaults;
  // If two entries share a key, emplace keeps the first one's value as the default.
  for (const auto& entry : ListConfigDataCorrect())
    if (entry.savedObject) defaults.emplace(entry.key(), entry.savedObject->Value());
  service->SetDefaultsAsync(defaults, WhileAlive([this] { FetchDataAsync(); }));
}

void RemoteConfig::FetchDataAsync() {
  Log::Info("Fetching data...", this);
  service->FetchAsync(0, WhileAlive([this](RemoteFetchOutcome outcome) { FetchComplete(outcome); }));
}

void RemoteConfig::FetchComplete(RemoteFetchOutcome outcome) {
  switch (outcome) {
    case RemoteFetchOutcome::Cancelled: Log::Info("Fetch canceled.", this); break;
    case RemoteFetchOutcome::Faulted: Log::Info("Fetch encountered an error.", this); break;
    case RemoteFetchOutcome::Completed: Log::Info("Fetch completed successfully!", this); break;
  }
  // The outcome above is only logged; what happens next depends on the status the service reports
  // here.
  const RemoteConfigInfo info = service->Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
      // `info` is captured by value because the callback may run after this method has returned.
      service->ActivateAsync(WhileAlive([this, info] {
        Log::Info("Remote data loaded and ready (last fetch time " + DeviceTime(info.fetchTime) + ").", this);
        TriggerFetchSuccess();
      }));
      break;
    case LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
        Log::Info("Fetch throttled until " + DeviceTime(info.throttledEndTime), this);
      else if (info.lastFetchFailureReason == FetchFailureReason::Error)
        Log::Info("Fetch failed for unknown reason", this);
      break;
    case LastFetchStatus::Pending: Log::Info("Latest Fetch call still pending.", this); break;
  }
}

void RemoteConfig::TriggerFetchSuccess() {
  const std::vector<ConfigData> entries = ListConfigDataCorrect();
  for (const std::string& key : service->Keys()) {
    const std::optional<int64_t> remote = service->GetLong(key);
    if (!remote) {
      Log::Warning("Remote setting \"" + key + "\" is not an integer: skipped", this);
      continue;
    }
    // Keeps the low 32 bits: 4294967301 becomes 5, and 3000000000 becomes -1294967296.
    const auto value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(*remote)));
    for (const auto& entry : entries) {
      // Equal values are skipped, so SetValue runs only on a real change. The loop goes on after a
      // match, so entries sharing a key are all updated.
      if (entry.key() != key || !entry.savedObject || entry.savedObject->Value() == value) continue;
      entry.savedObject->SetValue(value);
      Log::Info("Update Changed: " + entry.savedObjectName + "=>" + std::to_string(value), this);
    }
  }
}

}  // namespace onestroke
