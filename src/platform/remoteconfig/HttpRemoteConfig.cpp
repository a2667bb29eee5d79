// Remote settings over HTTP with throttling and a cache of the activated values.
#include "platform/remoteconfig/HttpRemoteConfig.h"

#include <set>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace onestroke {

namespace {

// Fetches a JSON object of settings and serves its values over built-in defaults. FetchAsync sends
// the request, and Answer sorts the response into success, throttling or error and puts a good
// object into _fetched. Readers see nothing of it until ActivateAsync moves it to _active and
// writes the cache, which the constructor loads on the next run. A throttle end time goes through
// the same cache, so a restart does not lift it.
constexpr double kDefaultThrottleSeconds = 60;

std::optional<int64_t> WholeNumber(const nlohmann::ordered_json& value) {
  // A number written with a fraction, even 3.0, is parsed as floating point and gives none.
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
  // The pending callback holds a plain `this`, so it must not run after destruction.
  if (_inFlight && _requests) _requests->Cancel(_inFlight);
}

void HttpRemoteConfig::SetDefaultsAsync(const std::map<std::string, int32_t>& defaults, std::function<void()> done) {
  _defaults = defaults;
  if (done) done();
}

void HttpRemoteConfig::FetchAsync(double /*cacheLifetimeSeconds*/, std::function<void(RemoteFetchOutcome)> done) {
  // Only one request runs at a time. A second caller is told Faulted at once, while the first
  // request goes on and reports to its own caller.
  if (_inFlight) {
    _info.lastFetchStatus = LastFetchStatus::Pending;
    if (done) done(RemoteFetchOutcome::Faulted);
    return;
  }
  // Until the throttle ends no request goes out; the refusal is reported before this call returns.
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
  // Send never runs the callback itself, so the id is stored before the callback resets it. The
  // other way round, a finished request would look in flight for good.
  _inFlight = _requests->Send(std::move(request), [this, done](const WebResponse& response) {
    // Cleared before Answer, so that `done` can start the next fetch.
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
  // Tested ahead of Ok(), which is false for 429 as well and would turn throttling into a plain
  // error.
  if (response.status == 429) {
    // Set before Fail, which copies it into the info. A Retry-After of 120 blocks fetches for two
    // minutes, a missing one for 60 seconds.
    _throttledUntil = Runtime::Now().AddSeconds(response.retryAfterSeconds.value_or(kDefaultThrottleSeconds));
    Fail(FetchFailureReason::Throttled);
    SaveCache();
    return finish(RemoteFetchOutcome::Faulted);
  }
  if (!response.Ok()) {
    Log::Warning("Remote settings: the server answered " + std::to_string(response.status));
    Fail(FetchFailureReason::Error);
    return finish(RemoteFetchOutcome::Faulted);
  }
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // fails the next check.
  auto values = nlohmann::ordered_json::parse(response.body, nullptr, false);
  if (!values.is_object()) {
    Log::Warning("Remote settings: the answer is not a JSON object of key to integer");
    Fail(FetchFailureReason::Error);
    return finish(RemoteFetchOutcome::Faulted);
  }
  // Replaces an earlier set that was never activated.
  _fetched = std::move(values);
  _throttledUntil.reset();
  _info.lastFetchStatus = LastFetchStatus::Success;
  _info.lastFetchFailureReason = FetchFailureReason::None;
  _info.fetchTime = Runtime::Now();
  finish(RemoteFetchOutcome::Completed);
}

void HttpRemoteConfig::Fail(FetchFailureReason reason) {
  _info.lastFetchStatus = LastFetchStatus::Failure;
  _info.lastFetchFailureReason = reason;
  if (_throttledUntil) _info.throttledEndTime = *_throttledUntil;
}

void HttpRemoteConfig::ActivateAsync(std::function<void()> done) {
  // _fetched is null while nothing waits, so activating again without a new fetch changes nothing
  // and writes no file.
  if (_fetched.is_object()) {
    _active = std::move(_fetched);
    _fetched = nullptr;
    SaveCache();
  }
  if (done) done();
}

std::vector<std::string> HttpRemoteConfig::Keys() const {
  // The set merges keys found in both sources and returns them sorted.
  std::set<std::string> keys;
  for (const auto& [key, value] : _defaults) keys.insert(key);
  for (const auto& [key, value] : _active.items()) keys.insert(key);
  return {keys.begin(), keys.end()};
}

std::optional<int64_t> HttpRemoteConfig::GetLong(const std::string& key) const {
  // An activated value hides the default even when it is not a whole number: the result is then
  // none, not the default.
  if (_active.contains(key)) return WholeNumber(_active[key]);
  auto it = _defaults.find(key);
  if (it == _defaults.end()) return std::nullopt;
  return it->second;
}

void HttpRemoteConfig::SaveCache() const {
  nlohmann::ordered_json cache = {{"values", _active}, {"fetchTime", _info.fetchTime.ToIsoString()}};
  if (_throttledUntil) cache["throttledUntil"] = _throttledUntil->ToIsoString();
  const std::string error = WriteFileAtomic(_cacheFile, cache.dump(2));
  if (!error.empty()) Log::Warning("Remote settings: cannot write " + _cacheFile.string() + ": " + error);
}

void HttpRemoteConfig::LoadCache() {
  const auto text = ReadFile(_cacheFile);
  if (!text) return;
  const auto cache = nlohmann::ordered_json::parse(*text, nullptr, false);
  // A cache without a "values" object is moved aside as a whole, and the run starts with no
  // activated values and no throttle.
  if (!cache.is_object() || !cache.contains("values") || !cache["values"].is_object()) {
    Log::Warning("Remote settings: unreadable cache " + _cacheFile.string() + " left out");
    MoveAsideCorrupt(_cacheFile);
    return;
  }
  _active = cache["values"];
  if (cache.contains("fetchTime") && cache["fetchTime"].is_string())
    if (auto t = DateTime::ParseIso(cache["fetchTime"].get<std::string>())) _info.fetchTime = *t;
  if (cache.contains("throttledUntil") && cache["throttledUntil"].is_string())
    _throttledUntil = DateTime::ParseIso(cache["throttledUntil"].get<std::string>());
}

}  // namespace onestroke
