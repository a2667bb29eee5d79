// Remote settings over HTTP: a GET of a configured address answering a JSON object of key to integer.
// A 2xx object is the fetched set, of which only the keys given as defaults with integer values are
// kept (activated on request, then kept in the data folder for later runs); 429 throttles until its
// Retry-After (60 s without one, a day at most); anything else is a failure that stores nothing.
//
// Cache file (compact JSON, 64 KB at most, 256 keys of 128 bytes): {"values": {KEY: VALUE, ...},
// "fetchTime": ISO, "throttledUntil": ISO or absent}. A damaged one is set aside, an unreadable one
// kept and never written over.
#pragma once

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/net/WebRequests.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace onestroke {

class HttpRemoteConfig final : public IRemoteConfigService {
 public:
  // An empty `url` never fetches (each fetch fails as an error).
  HttpRemoteConfig(std::string url, std::shared_ptr<IWebRequests> requests, std::filesystem::path cacheFile);
  ~HttpRemoteConfig() override;

  void SetDefaultsAsync(const std::map<std::string, int32_t>& defaults, std::function<void()> done) override;
  void FetchAsync(double cacheLifetimeSeconds, std::function<void(RemoteFetchOutcome)> done) override;
  RemoteConfigInfo Info() const override { return _info; }
  void ActivateAsync(std::function<void()> done) override;
  std::vector<std::string> Keys() const override;
  std::optional<int64_t> GetLong(const std::string& key) const override;

  static constexpr size_t kMaxBodyBytes = 64 * 1024;

 private:
  void Answer(const WebResponse& response, const std::function<void(RemoteFetchOutcome)>& done);
  // The values of `answer` under known keys (the defaults) that are integers.
  nlohmann::ordered_json KnownValues(const nlohmann::ordered_json& answer) const;
  void Fail(FetchFailureReason reason);
  void SaveCache() const;
  void LoadCache();

  std::string _url;
  std::shared_ptr<IWebRequests> _requests;
  std::filesystem::path _cacheFile;
  RemoteConfigInfo _info;
  std::map<std::string, int32_t> _defaults;
  nlohmann::ordered_json _active = nlohmann::ordered_json::object();   // the activated values
  nlohmann::ordered_json _fetched;                                     // fetched, not yet activated
  std::optional<DateTime> _throttledUntil;
  IWebRequests::Id _inFlight = 0;
  bool _cacheUnreadable = false;  // there but not readable at start: never written over
};

}  // namespace onestroke
