// Analytics front: debug lines in every build, events to the platform only once set up in a release build.
#include "services/analytics/AnalyticController.h"

#include "BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace onestroke {

namespace {

// Passes each event along up to three routes: a debug line in the log, the onEventLogged
// subscribers and the analytics platform. The LogEvent overloads turn their arguments into
// AnalyticsParameters and meet in Send, which raises the event first and then decides whether the
// platform gets it. Setup marks the controller as initialised and logs the app-open event through
// the same path. User properties take a route of their own, without raising onEventLogged.
template <class Pairs>
AnalyticsParameters ToParameters(const Pairs& pairs) {
  AnalyticsParameters parameters;
  parameters.reserve(pairs.size());
  for (const auto& [name, value] : pairs) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>)
      parameters.push_back({name, static_cast<int64_t>(value)});
    else
      parameters.push_back({name, value});
  }
  return parameters;
}

// The text copy serves the debug line only; the platform still receives these values as numbers,
// through ToParameters.
AnalyticController::TextPairs ToText(const AnalyticController::IntPairs& pairs) {
  AnalyticController::TextPairs text;
  text.reserve(pairs.size());
  for (const auto& [name, value] : pairs) text.emplace_back(name, std::to_string(value));
  return text;
}

}  // namespace

AnalyticController::AnalyticController(IAnalyticsPlatform* platform)
    : AnalyticController(platform, build::kDevelopmentBuild) {}

AnalyticController::AnalyticController(IAnalyticsPlatform* platform, bool developmentBuild)
    : _platform(platform), _developmentBuild(developmentBuild) {}

// Subscribers hear of every event sent, even where logging is off or the platform is null; only
// the platform call depends on those two conditions.
void AnalyticController::Send(const std::string& eventName, const AnalyticsParameters& parameters) {
  onEventLogged.Raise(eventName, parameters);
  if (EnableLog() && _platform) _platform->LogEvent(eventName, parameters);
}

void AnalyticController::LogEvent(const std::string& eventName) {
  DebugLogEvent(eventName, {});
  Send(eventName, {});
}

void AnalyticController::LogEvent(const std::string& eventName, const TextPairs& parameters) {
  DebugLogEvent(eventName, parameters);
  Send(eventName, ToParameters(parameters));
}

void AnalyticController::LogEvent(const std::string& eventName, const IntPairs& parameters) {
  DebugLogEvent(eventName, ToText(parameters));
  Send(eventName, ToParameters(parameters));
}

// Unlike the other overloads, this one writes no debug line.
void AnalyticController::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
  Send(eventName, parameters);
}

void AnalyticController::LogEvent(const std::string& eventName, const std::string& paramName,
                                  const std::string& paramValue) {
  // Naming the pair type picks the text overload, which does both the debug line and the sending.
  LogEvent(eventName, TextPairs{{paramName, paramValue}});
}

void AnalyticController::LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
  LogEvent(eventName, IntPairs{{paramName, paramValue}});
}

void AnalyticController::SetUserProperty(const std::string& keyName, const std::string& property) {
  // Borrows the event format for the debug line, with "[SetProperty]" in place of an event name;
  // nothing is sent as an event.
  DebugLogEvent("[SetProperty]", {{"[Property]" + keyName, property}});
  if (EnableLog() && _platform) _platform->SetUserProperty(keyName, property);
}

void AnalyticController::DebugLogEvent(const std::string& eventName, const TextPairs& parameters) {
  std::string line = "[Analytics] EventName:" + eventName;
  if (!parameters.empty()) {
    line += " => ";
    // Each pair ends with a line break, the last one too: a single pair level and 3 gives "=>
    // (level, 3)" and a newline. Without pairs the arrow is left out.
    for (const auto& [name, value] : parameters) line += "(" + name + ", " + value + ")\n";
  }
  Log::Info(line);
}

void AnalyticController::Setup() {
  Log::Info("AnalyticController Initializing!");
  // Set before the LogEvent call below, so the app-open event is already logged in the initialised
  // state.
  Initialized = true;
  // The platform chooses the name of its app-open event; without a platform a fixed name keeps the
  // debug line and the subscribers working.
  const std::string appOpen = _platform ? _platform->AppOpenEventName() : "app_open";
  LogEvent(appOpen, TextPairs{{ParamLocalTime, Runtime::Now().Format("MM/dd/yyyy HH:mm:ss")},
                              {ParamAppVersionName, Runtime::Device().AppVersion()}});
  Log::Info("AnalyticController Initialized!");
}

}  // namespace onestroke
