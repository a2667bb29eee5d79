// The analytics front: the event names, the debug lines, and the gate before Setup and in development builds.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "services/analytics/AnalyticController.h"
#include "services/analytics/AnalyticsStartupCheck.h"
#include "services/ServicesTestSupport.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

using test::RecordingAnalytics;

TEST(AnalyticController, SendsOnlyAfterSetupInAReleaseBuild) {
  // The minute and second have one digit each, so the expected 14:05:09 also checks the zero
  // padding; the date is written month first.
  test::TestRuntime runtime(DateTime::Of(2026, 12, 20, 14, 5, 9));
  // Set before Setup, because the app_open event sent there carries the version.
  runtime.device().appVersion = "1.2.3";
  RecordingAnalytics platform;
  AnalyticController analytics(&platform, false);
  // Level 11 must be missing from the expected list below as well: Setup does not send it late.
  analytics.LogCompleteLevel(11);
  EXPECT_TRUE(platform.events.empty()) << "nothing is queued before Setup";

  analytics.Setup();
  analytics.LogCompleteLevel(12);
  analytics.LogEventWinCount(50);
  analytics.LogThemeEventSelect(3);
  analytics.LogShare();
  analytics.LogOpenRateLink();
  const std::vector<RecordingAnalytics::Sent> expected = {
      {"app_open", {{"local_time", std::string("12/20/2026 14:05:09")}, {"app_version_name", std::string("1.2.3")}}},
      {"complete_level_12", {}},
      {"winCount_50", {}},
      {"Theme_selected_3", {}},
      {"share", {}},
      {"open_rate_link", {}},
  };
  // The whole list is compared, so order and extra events matter; app_open comes first because
  // Setup sends it.
  EXPECT_EQ(platform.events, expected);
}

TEST(AnalyticController, DevelopmentBuildWritesDebugLinesAndSendsNothing) {
  test::TestRuntime runtime;
  RecordingAnalytics platform;
  // The second argument marks a development build, which keeps the gate shut even after Setup.
  AnalyticController analytics(&platform, true);
  LogCapture log;
  analytics.Setup();
  analytics.LogCompleteLevel(12);
  analytics.SetUserProperty("mode", "dark");
  EXPECT_TRUE(platform.events.empty());
  EXPECT_TRUE(platform.properties.empty());
  EXPECT_TRUE(log.Contains("[Analytics] EventName:complete_level_12"));
  EXPECT_TRUE(log.Contains("AnalyticController Initialized!"));
}

TEST(AnalyticController, DebugLines) {
  test::TestRuntime runtime;
  // There is no platform and Setup is never called, so the debug lines cannot depend on either.
  AnalyticController analytics(nullptr, false);
  // Each case pairs a call with its complete log text. With parameters, every pair ends in a
  // newline and only the first follows the arrow; with none, even from an empty list, the text
  // stops after the event name.
  const struct {
    std::function<void()> log;
    const char* line;
  } cases[] = {
      {[&] { analytics.LogEvent("x", "level", 3); }, "[Analytics] EventName:x => (level, 3)\n"},
      {[&] { analytics.LogEvent("x", "mode", std::string("dark")); }, "[Analytics] EventName:x => (mode, dark)\n"},
      {[&] { analytics.LogEvent("x", AnalyticController::IntPairs{{"a", 1}, {"b", -2}}); },
       "[Analytics] EventName:x => (a, 1)\n(b, -2)\n"},
      {[&] { analytics.SetUserProperty("mode", "dark"); },
       "[Analytics] EventName:[SetProperty] => ([Property]mode, dark)\n"},
      {[&] { analytics.LogEvent("x", AnalyticController::TextPairs{}); }, "[Analytics] EventName:x"},
      {[&] { analytics.LogCompleteLevel(12); }, "[Analytics] EventName:complete_level_12"},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case, so the single line found belongs to this call.
    LogCapture log;
    c.log();
    ASSERT_EQ(log.Lines().size(), 1u) << c.line;
    EXPECT_EQ(log.Lines()[0].text, c.line);
  }
}

TEST(AnalyticController, ReadyMadeRecordsAreSentWithoutADebugLine) {
  test::TestRuntime runtime;
  RecordingAnalytics platform;
  AnalyticController analytics(&platform, false);
  analytics.Setup();
  // Removes the app_open event that Setup sent, leaving the record below as the only one.
  platform.events.clear();
  // Capturing starts after Setup, whose own log line would otherwise break the check for an empty
  // log.
  LogCapture log;
  // Text and a fractional number together: both must arrive unchanged, with their types.
  const AnalyticsParameters impression = {{"ad_platform", std::string("AppLovin")}, {"value", 0.0125}};
  analytics.LogEvent("ad_impression", impression);
  EXPECT_TRUE(log.Lines().empty());
  ASSERT_EQ(platform.events.size(), 1u);
  EXPECT_EQ(platform.events[0].parameters, impression);
}

TEST(AnalyticsStartupCheck, RaisesOnlyWhenThePlatformIsReady) {
  for (auto status : {AnalyticsDependencyStatus::Available, AnalyticsDependencyStatus::UnavailableOther}) {
    test::EngineFixture fx;
    RecordingAnalytics platform;
    platform.status = status;
    auto& check = fx.Add<AnalyticsStartupCheck>();
    // The platform and the subscription are in place before the first frame runs, so the check
    // cannot miss either.
    check.platform = &platform;
    int raised = 0;
    check.onInitialized.Subscribe([&] { ++raised; });
    LogCapture log;
    fx.Frames(2);
    const bool ready = status == AnalyticsDependencyStatus::Available;
    EXPECT_EQ(raised, ready ? 1 : 0);
    // The error names the status and appears exactly when the event is not raised, so the two
    // outcomes exclude each other.
    EXPECT_EQ(log.Contains(LogLevel::Error, "UnavailableOther"), !ready);
  }
}

}  // namespace
}  // namespace onestroke
