// The desktop analytics platform: every event and user property is appended as one JSON line to a file
// in the data folder (set aside as "<name>.1" past a size limit) and, when a collector address is set,
// queued on disk and sent to it in batches by POST, retried with back-off while it cannot be reached.
//
// Line: {"time": "2026-12-20T14:05:09", "event": NAME, "params": {NAME: VALUE, ...}}
//   or  {"time": ..., "userProperty": NAME, "value": TEXT}
// Batch body: {"app": APP_ID, "appVersion": VERSION, "events": [LINE, ...]} (oldest first); a 2xx answer
// takes the batch off the queue, anything else keeps it for the next try.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/net/WebRequests.h"

namespace onestroke {

struct DesktopAnalyticsSettings {
  std::filesystem::path folder;             // the data folder
  std::string fileName = "analytics.jsonl";
  size_t maxFileBytes = 1024 * 1024;         // past this the file becomes "<name>.1" (the older one goes)
  std::string collectorUrl;                  // empty: nothing is sent
  std::string queueFileName = "analytics-queue.jsonl";
  size_t maxQueuedEvents = 1000;             // the oldest go first beyond this
  size_t batchSize = 50;                     // events per POST at most
  double sendIntervalSeconds = 30;           // between batches while the queue holds events
  double maxBackoffSeconds = 3600;           // the wait after failures doubles up to this
};

class DesktopAnalytics final : public IAnalyticsPlatform {
 public:
  // `requests` may be none when there is no collector.
  DesktopAnalytics(DesktopAnalyticsSettings settings, std::shared_ptr<IWebRequests> requests, std::string appId,
                   std::string appVersion);
  ~DesktopAnalytics() override;

  std::string AppOpenEventName() const override { return "app_open"; }
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  // Available when the file can be written.
  void CheckAndFixDependenciesAsync(std::function<void(AnalyticsDependencyStatus)> done) override;

  // Sends the next batch when it is due; call once a frame with the frame's seconds.
  void Update(float dtSeconds);
  size_t QueuedCount() const { return _queue.size(); }
  double SecondsUntilNextSend() const { return _untilNextSend; }
  bool Sending() const { return _inFlight != 0; }

 private:
  void Record(nlohmann::ordered_json line);
  void Append(const std::filesystem::path& file, const std::string& line);
  void RewriteQueue();
  void LoadQueue();
  void SendBatch();

  DesktopAnalyticsSettings _settings;
  std::shared_ptr<IWebRequests> _requests;
  std::string _appId, _appVersion;
  std::deque<std::string> _queue;  // lines not yet taken by the collector, oldest first
  double _untilNextSend = 0;
  double _backoffSeconds = 0;      // 0 after a success
  IWebRequests::Id _inFlight = 0;  // 0 when no batch is on its way
  size_t _inFlightCount = 0;
  bool _writeFailureLogged = false;
};

}  // namespace onestroke
