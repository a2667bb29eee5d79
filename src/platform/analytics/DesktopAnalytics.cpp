// Desktop analytics: JSON lines on disk, optional batched upload with an on-disk, bounded queue.
#include "platform/analytics/DesktopAnalytics.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/JsonInput.h"

namespace onestroke {

namespace {

// Visiting the variant keeps the JSON type: text becomes a string, int64_t an integer and double a
// float. nlohmann writes a NaN or infinite double as null.
nlohmann::ordered_json ParameterValue(const AnalyticsParameter& p) {
  return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, p.value);
}

}  // namespace

DesktopAnalytics::DesktopAnalytics(DesktopAnalyticsSettings settings, std::shared_ptr<IWebRequests> requests,
                                   std::string appId, std::string appVersion)
    : _settings(std::move(settings)),
      _requests(std::move(requests)),
      _appId(std::move(appId)),
      _appVersion(std::move(appVersion)) {
  // Without a collector the queue file is neither read nor changed. Settings are read from the
  // member because the parameter has already been moved from.
  if (!_settings.collectorUrl.empty()) LoadQueue();
  _untilNextSend = _settings.sendIntervalSeconds;
}

DesktopAnalytics::~DesktopAnalytics() {
  // The answer callback captures `this`, so a request still on its way is cancelled before the
  // object goes.
  if (_inFlight && _requests) _requests->Cancel(_inFlight);
}

void DesktopAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // When two parameters share a name, the later value replaces the earlier one.
  for (const auto& p : parameters) params[p.name] = ParameterValue(p);
  Record({{"time", Runtime::Now().ToIsoString()}, {"event", name}, {"params", std::move(params)}});
}

void DesktopAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Record({{"time", Runtime::Now().ToIsoString()}, {"userProperty", name}, {"value", value}});
}

void DesktopAnalytics::Record(nlohmann::ordered_json line) {
  // Indent -1 keeps the record on one line, and line breaks inside strings are escaped, so one
  // line is always one record. The `replace` handler substitutes invalid UTF-8, where the default
  // handler would throw.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::filesystem::path file = _settings.folder / _settings.fileName;
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  // The 1 is the newline. With the default limit of 1048576, a file of 1048500 bytes and a
  // 100-byte record make 1048601, so the file is set aside first. A missing file sets `ec` and
  // skips this; if the rename fails, records go on into the same file.
  if (!ec && size + text.size() + 1 > _settings.maxFileBytes) {
    std::filesystem::path older = file;
    older += ".1";
    std::filesystem::rename(file, older, ec);
  }
  Append(file, text);
  if (_settings.collectorUrl.empty()) return;
  _queue.push_back(text);
  // With a limit of 1000, the 1001st event drops one from the front. If 50 were on their way, 49
  // of them are still queued, so a successful answer must remove 49, or it would take an unsent
  // event too.
  if (_queue.size() > _settings.maxQueuedEvents) {
    const size_t dropped = _queue.size() - _settings.maxQueuedEvents;
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(dropped));
    // A batch on its way no longer lines up with the front of the queue: let its answer go.
    if (_inFlight) {
      _inFlightCount = _inFlightCount > dropped ? _inFlightCount - dropped : 0;
    }
    // Lines gone from the front cannot be removed by appending, so the whole file is written
    // again; below the limit one append is enough.
    RewriteQueue();
  } else {
    Append(_settings.folder / _settings.queueFileName, text);
  }
}

void DesktopAnalytics::Append(const std::filesystem::path& file, const std::string& line) {
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << line << '\n';
  // Flushing here brings a write error out before the stream is tested. The logged flag covers
  // both the event file and the queue file, so only the first failure in either is reported.
  out.flush();
  if (out) return;
  if (!_writeFailureLogged) Log::Error("Analytics cannot write " + file.string());
  _writeFailureLogged = true;
}

void DesktopAnalytics::RewriteQueue() {
  std::string text;
  for (const auto& line : _queue) text += line + '\n';
  // If this fails, the queue in memory stays as it is and sending goes on from it.
  const std::string error = WriteFileAtomic(_settings.folder / _settings.queueFileName, text);
  if (!error.empty()) Log::Error("Analytics cannot write its queue: " + error);
}

void DesktopAnalytics::LoadQueue() {
  const auto text = ReadFile(_settings.folder / _settings.queueFileName, kMaxServiceFileBytes);
  if (!text) return;
  std::istringstream in(*text);
  size_t unreadable = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    // Lines are checked here because SendBatch parses them again with a call that throws on bad
    // JSON.
    if (TryParseJsonInput(line, nullptr, kMaxServiceFileBytes)) _queue.push_back(line);
    else ++unreadable;  // a line cut off by a crash
  }
  if (unreadable) Log::Warning("Analytics queue: " + std::to_string(unreadable) + " unreadable lines left out");
  while (_queue.size() > _settings.maxQueuedEvents) _queue.pop_front();
  // A cut-off last line has no newline, so the next append would join it and spoil a good record;
  // rewriting removes the fragment.
  if (unreadable) RewriteQueue();
}

void DesktopAnalytics::CheckAndFixDependenciesAsync(std::function<void(AnalyticsDependencyStatus)> done) {
  std::error_code ec;
  std::filesystem::create_directories(_settings.folder, ec);
  // Append mode creates a missing file but leaves existing records alone. `done` is called before
  // this method returns.
  std::ofstream probe(_settings.folder / _settings.fileName, std::ios::app | std::ios::binary);
  const bool writable = static_cast<bool>(probe);
  probe.close();
  if (done) done(writable ? AnalyticsDependencyStatus::Available : AnalyticsDependencyStatus::UnavailableOther);
}

void DesktopAnalytics::Update(float dtSeconds) {
  if (_settings.collectorUrl.empty() || !_requests || _inFlight) return;
  // The countdown also runs while the queue is empty, so after a quiet spell longer than the
  // interval the next event goes out at the next Update. It stands still while a batch is on its
  // way.
  _untilNextSend -= dtSeconds;
  if (_queue.empty()) return;
  // Due when the interval is over, or earlier for a full batch unless the collector is backing off.
  const bool fullBatch = _queue.size() >= _settings.batchSize && _backoffSeconds == 0;
  if (_untilNextSend > 0 && !fullBatch) return;
  SendBatch();
}

void DesktopAnalytics::SendBatch() {
  const size_t count = std::min(_queue.size(), _settings.batchSize);
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
  // Queued lines are parsed again so that the body holds JSON objects, not strings of JSON. They
  // stay queued until the collector accepts them.
  for (size_t i = 0; i < count; ++i) events.push_back(nlohmann::ordered_json::parse(_queue[i]));
  const nlohmann::ordered_json body = {{"app", _appId}, {"appVersion", _appVersion}, {"events", std::move(events)}};
  WebRequest request;
  request.method = WebRequest::Method::Post;
  request.url = _settings.collectorUrl;
  request.body = body.dump();
  request.maxBodyBytes = 16 * 1024;
  _inFlightCount = count;
  _inFlight = _requests->Send(std::move(request), [this](const WebResponse& response) {
    _inFlight = 0;
    if (response.Ok()) {
      const size_t sent = std::min(_inFlightCount, _queue.size());
      _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(sent));
      RewriteQueue();
      _backoffSeconds = 0;
      _untilNextSend = _settings.sendIntervalSeconds;
      return;
    }
    // With the defaults, repeated failures wait 30, 60, 120 and so on up to 1920 s, then 3600 s. A
    // longer wait asked for by the collector is applied after the cap and may exceed it.
    _backoffSeconds = std::min(_settings.maxBackoffSeconds,
                               _backoffSeconds > 0 ? _backoffSeconds * 2 : _settings.sendIntervalSeconds);
    if (response.retryAfterSeconds) _backoffSeconds = std::max(_backoffSeconds, *response.retryAfterSeconds);
    _untilNextSend = _backoffSeconds;
    Log::Warning("Analytics collector: " + (response.Answered() ? "status " + std::to_string(response.status)
                                                                 : response.error) +
                 "; " + std::to_string(_queue.size()) + " events kept, next try in " +
                 std::to_string(static_cast<int>(_backoffSeconds)) + " s");
  });
}

}  // namespace onestroke
