// The remote-configuration service: defaults, fetch, the state of the last fetch, activation, and the
// values by key. Continuations run on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace onestroke {

enum class RemoteFetchOutcome { Completed, Faulted, Cancelled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct RemoteConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  DateTime throttledEndTime;  // device-local; meaningful when throttled
  DateTime fetchTime;         // device-local time of the last successful fetch
};

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  virtual void SetDefaultsAsync(const std::map<std::string, int32_t>& defaults, std::function<void()> done) = 0;
  // cacheLifetimeSeconds 0: always ask the server.
  virtual void FetchAsync(double cacheLifetimeSeconds, std::function<void(RemoteFetchOutcome)> done) = 0;
  virtual RemoteConfigInfo Info() const = 0;
  virtual void ActivateAsync(std::function<void()> done) = 0;
  // Every key with a value (defaults and activated values), in the service's order.
  virtual std::vector<std::string> Keys() const = 0;
  // The key's value as a 64-bit integer; none when it is not a whole number.
  virtual std::optional<int64_t> GetLong(const std::string& key) const = 0;
};

}  // namespace onestroke
