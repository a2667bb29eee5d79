// Remote settings over HTTP with throttling and a cache of the activated values.
#include "platform/remoteconfig/HttpRemoteConfig.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/Files.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace onestroke {

namespace {

// Fetches integer settings by GET and keeps them in two stages: a good answer lands in `_fetched`,
// and only ActivateAsync moves it to `_active`, where GetLong and Keys see it. Defaults must be
// set before an answer arrives, because KnownValues drops keys that are not among them. The
// activated values, the fetch time and any throttle end go to the cache file, which the
// constructor loads. A failure changes `_info` but leaves both sets of values as they were.
constexpr double kDefaultThrottleSeconds = 60;
// No answer stops the fetches for longer than a day, and a stored end further away is not believed.
constexpr double kMaxThrottleSeconds = 86400;
// What the cache may hold: a handful of settings, each a short key.
constexpr size_t kMaxKeys = 256;
// Limits keys when the cache is loaded, and also cuts the key names written to the log.
constexpr size_t kMaxKeyBytes = 128;
constexpr size_t kMaxCacheBytes = 64 * 1024;
// A value left out is named in the log, the first few of them.
constexpr int kLoggedLeftOut = 8;

// The kind of number decides, not its value: 5 and -5 are accepted, while 5.0 is stored as a
// floating-point number and gives none.
std::optional<int64_t> WholeNumber(const nlohmann::ordered_json& value) {
  if (value.is_number_unsigned()) return static_cast<int64_t>(value.get<uint64_t>());
  if (value.is_number_integer()) return value.get<int64_t>();
  return std::nullopt;
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(std::string url, std::shared_ptr<IWebRequests> requests,
                                   std::filesystem::path cacheFile)
    : _url(std::move(url)), _requests(std::move(requests)), _cacheFile(std::move(cacheFile)) {
  LoadCache();
}

HttpRemoteConfig::~HttpRemoteConfig() {
  // The callback given to Send captures `this`, so a request still running must be cancelled
  // before the object goes away.
  if (_inFlight && _requests) _requests->Cancel(_inFlight);
}

void HttpRemoteConfig::SetDefaultsAsync(const std::map<std::string, int32_t>& defaults, std::function<void()> done) {
  _defaults = defaults;
  if (done) done();
}

// Each path without a request runs `done` at once, inside this call; otherwise it runs when the
// answer is delivered. The cache lifetime is ignored, so a recent fetch does not prevent a new
// one.
void HttpRemoteConfig::FetchAsync(double /*cacheLifetimeSeconds*/, std::function<void(RemoteFetchOutcome)> done) {
  // Only one request runs at a time. The second caller gets Faulted, while the status stays
  // Pending for the first request, which goes on undisturbed.
  if (_inFlight) {
    _info.lastFetchStatus = LastFetchStatus::Pending;
    if (done) done(RemoteFetchOutcome::Faulted);
    return;
  }
  if (_throttledUntil && Runtime::Now() < *_throttledUntil) {
    Fail(FetchFailureReason::Throttled);
    if (done) done(RemoteFetchOutcome::Faulted);
    return;
  }
  if (!_requests || _url.empty()) {
    Log::Warning("Remote settings: no address configured");
    Fail(FetchFailureReason::Error);
    if (done) done(RemoteFetchOutcome::Faulted);
    return;
  }
  _info.lastFetchStatus = LastFetchStatus::Pending;
  WebRequest request;
  request.url = _url;
  request.maxBodyBytes = kMaxBodyBytes;
  request.totalTimeoutSeconds = 20;
  // Send never runs its callback before returning, so the id stored here cannot overwrite the 0
  // set in the callback. That 0 means no request is running, and it is set before Answer so that
  // `done` may start another fetch.
  _inFlight = _requests->Send(std::move(request), [this, done](const WebResponse& response) {
    _inFlight = 0;
    Answer(response, done);
  });
}

void HttpRemoteConfig::Answer(const WebResponse& response, const std::function<void(RemoteFetchOutcome)>& done) {
  auto finish = [&](RemoteFetchOutcome outcome) {
    if (done) done(outcome);
  };
  if (!response.Answered()) {
    Log::Warning("Remote settings: " + response.error);
    Fail(FetchFailureReason::Error);
    return finish(RemoteFetchOutcome::Faulted);
  }
  if (response.status == 429) {
    // NaN passes through `clamp` unchanged, which is why it is tested on the next line. A
    // Retry-After of 200000 becomes 86400, a negative one 0, and a missing one 60.
    const double wait = std::clamp(response.retryAfterSeconds.value_or(kDefaultThrottleSeconds), 0.0, kMaxThrottleSeconds);
    _throttledUntil = Runtime::Now().AddSeconds(std::isnan(wait) ? kDefaultThrottleSeconds : wait);
    // Fail copies `_throttledUntil` into `_info`, so the new end has to be set first.
    Fail(FetchFailureReason::Throttled);
    // Saved at once so that the wait also holds after a restart. The file gets the active values,
    // not fetched ones that await activation.
    SaveCache();
    return finish(RemoteFetchOutcome::Faulted);
  }
  if (!response.Ok()) {
    Log::Warning("Remote settings: the server answered " + std::to_string(response.status));
    Fail(FetchFailureReason::Error);
    return finish(RemoteFetchOutcome::Faulted);
  }
  auto values = TryParseJsonInput<nlohmann::ordered_json>(response.body, nullptr, kMaxBodyBytes);
  if (!values || !values->is_object()) {
    Log::Warning("Remote settings: the answer is not a JSON object of key to integer");
    Fail(FetchFailureReason::Error);
    return finish(RemoteFetchOutcome::Faulted);
  }
  // Replaces an earlier fetched set that was never activated; the two are not merged.
  _fetched = KnownValues(*values);
  _throttledUntil.reset();
  _info.lastFetchStatus = LastFetchStatus::Success;
  _info.lastFetchFailureReason = FetchFailureReason::None;
  _info.fetchTime = Runtime::Now();
  finish(RemoteFetchOutcome::Completed);
}

nlohmann::ordered_json HttpRemoteConfig::KnownValues(const nlohmann::ordered_json& answer) const {
  nlohmann::ordered_json kept = nlohmann::ordered_json::object();
  int notIntegers = 0;
  size_t unknown = 0;
  for (const auto& [key, value] : answer.items()) {
    // This test comes before the one for known keys, so an unknown key with a non-integer value is
    // logged by name and not counted as unknown.
    if (!WholeNumber(value)) {
      if (notIntegers++ < kLoggedLeftOut)
        Log::Warning("Remote setting \"" + key.substr(0, kMaxKeyBytes) + "\" is not an integer: skipped");
      continue;
    }
    if (!_defaults.count(key)) {
      ++unknown;
      continue;
    }
    // The cap matches the one LoadCache enforces; a cache with more keys would be set aside as
    // damaged on the next run. The first 256 in the answer's order are kept.
    if (kept.size() < kMaxKeys) kept[key] = value;
  }
  if (unknown > 0) Log::Info("Remote settings: " + std::to_string(unknown) + " keys the game does not know left out");
  return kept;
}

void HttpRemoteConfig::Fail(FetchFailureReason reason) {
  _info.lastFetchStatus = LastFetchStatus::Failure;
  _info.lastFetchFailureReason = reason;
  if (_throttledUntil) _info.throttledEndTime = *_throttledUntil;
}

void HttpRemoteConfig::ActivateAsync(std::function<void()> done) {
  // `_fetched` is null until a fetch succeeds, so activating without one changes nothing. An empty
  // object still counts as fetched: it replaces the active values, and every key falls back to its
  // default.
  if (_fetched.is_object()) {
    _active = std::move(_fetched);
    _fetched = nullptr;
    SaveCache();
  }
  if (done) done();
}

std::vector<std::string> HttpRemoteConfig::Keys() const {
  // The set merges keys found in both maps and returns them in sorted order.
  std::set<std::string> keys;
  for (const auto& [key, value] : _defaults) keys.insert(key);
  for (const auto& [key, value] : _active.items()) keys.insert(key);
  return {keys.begin(), keys.end()};
}

std::optional<int64_t> HttpRemoteConfig::GetLong(const std::string& key) const {
  // An activated value wins over the default. A cached key from an earlier run is found here even
  // if it has no default now.
  if (_active.contains(key)) return WholeNumber(_active[key]);
  auto it = _defaults.find(key);
  if (it == _defaults.end()) return std::nullopt;
  return it->second;
}

void HttpRemoteConfig::SaveCache() const {
  nlohmann::ordered_json cache = {{"values", _active}, {"fetchTime", _info.fetchTime.ToIsoString()}};
  if (_throttledUntil) cache["throttledUntil"] = _throttledUntil->ToIsoString();
  if (_cacheUnreadable) {
    Log::Warning("Remote settings: not writing " + _cacheFile.string() + ": it could not be read, so it is kept as it is");
    return;
  }
  const std::string error = WriteFileAtomic(_cacheFile, cache.dump());
  if (!error.empty()) Log::Warning("Remote settings: cannot write " + _cacheFile.string() + ": " + error);
}

void HttpRemoteConfig::LoadCache() {
  const FileRead file = ReadFileChecked(_cacheFile, kMaxCacheBytes);
  if (file.state == FileRead::State::Missing) return;
  if (file.state == FileRead::State::Unreadable) {
    _cacheUnreadable = true;
    Log::Warning("Remote settings: cannot read the cache " + _cacheFile.string() + " (" + file.error +
                 "); it is kept as it is and not written over");
    return;
  }
  std::string error = file.error;
  auto cache = file.state == FileRead::State::Read ? TryParseJsonInput<nlohmann::ordered_json>(file.bytes, &error)
                                                   : std::nullopt;
  // One bad entry rejects the whole cache, so values are never loaded in part.
  const auto valuesFit = [](const nlohmann::ordered_json& values) {
    if (!values.is_object() || values.size() > kMaxKeys) return false;
    for (const auto& [key, value] : values.items())
      if (key.size() > kMaxKeyBytes || !WholeNumber(value)) return false;
    return true;
  };
  if (cache && !(cache->is_object() && cache->contains("values") && valuesFit((*cache)["values"])))
    error = "not an object of \"values\" by key";
  // `error` may come from the read, the parse or the shape check above. In each case the file is
  // moved away, so the next SaveCache does not replace it.
  if (!cache || !error.empty()) {
    const auto aside = MoveAsideCorrupt(_cacheFile);
    Log::Warning("Remote settings: damaged cache " + _cacheFile.string() + " (" + error + ") kept as " + aside.string());
    return;
  }
  _active = std::move((*cache)["values"]);
  // Both times are optional: one that is absent, not a string or not parsable is passed over, and
  // the values are still used.
  if (cache->contains("fetchTime") && (*cache)["fetchTime"].is_string())
    if (auto t = DateTime::ParseIso((*cache)["fetchTime"].get<std::string>())) _info.fetchTime = *t;
  if (cache->contains("throttledUntil") && (*cache)["throttledUntil"].is_string())
    _throttledUntil = DateTime::ParseIso((*cache)["throttledUntil"].get<std::string>());
  // Answer never sets a wait longer than a day, so a later end can't be a current one, for
  // instance after the clock was set back. On Monday at 10:00, an end on Tuesday at 9:00 is kept
  // and one on Wednesday is dropped.
  if (_throttledUntil && *_throttledUntil > Runtime::Now().AddSeconds(kMaxThrottleSeconds)) {
    Log::Warning("Remote settings: a stored wait until " + _throttledUntil->ToIsoString() + " is beyond a day; ignored");
    _throttledUntil.reset();
  }
}

}  // namespace onestroke
