// The desktop analytics platform: JSON lines with rotation, and the batched upload with its on-disk queue.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/analytics/DesktopAnalytics.h"
#include "platform/curl/CurlWebRequests.h"
#include "services/LoopbackServer.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Drives the analytics object first against its data folder alone, then against an HTTP collector
// on the loopback host. Logged events end up as JSON lines in a file and, when a collector is
// configured, in a queue file whose lines leave in batches. The fixture's settings point at the
// collector, and its frame loop steps both the analytics and the shared transfers. Results are
// read back from disk, where a malformed line makes the parser throw, or from the batches the
// collector kept.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(test::ReadText(file));
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(DesktopAnalytics, WritesOneJsonLinePerEventAndSetsAsideAFullFile) {
  test::TestRuntime runtime(DateTime::Of(2026, 12, 20, 14, 5, 9));
  DesktopAnalyticsSettings settings;
  settings.folder = runtime.dataDir();
  // Room for the three lines read below, which take about 250 bytes in compact form, so they are
  // still together in one file at that point.
  settings.maxFileBytes = 400;
  DesktopAnalytics analytics(settings, nullptr, "app.onestroke", "1.0.0");
  analytics.LogEvent("complete_level_12", {});
  analytics.LogEvent("ad_impression", {{"ad_source", std::string("sandbox")}, {"value", 0.5}, {"count", int64_t{2}}});
  analytics.SetUserProperty("mode", "dark");
  const auto lines = Lines(runtime.dataDir() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], nlohmann::json::parse(
                          R"({"time":"2026-12-20T14:05:09","event":"complete_level_12","params":{}})"));
  // Comparing parsed values makes key order and spacing irrelevant.
  EXPECT_EQ(lines[1]["params"], nlohmann::json::parse(R"({"ad_source":"sandbox","value":0.5,"count":2})"));
  EXPECT_EQ(lines[2], nlohmann::json::parse(R"({"time":"2026-12-20T14:05:09","userProperty":"mode","value":"dark"})"));

  // A "share" line takes about 59 bytes with its newline, so ten of them pass 400 bytes on their
  // own and force at least one rotation.
  for (int i = 0; i < 10; ++i) analytics.LogEvent("share", {});
  EXPECT_LE(std::filesystem::file_size(runtime.dataDir() / "analytics.jsonl"), 400u);
  EXPECT_TRUE(std::filesystem::exists(runtime.dataDir() / "analytics.jsonl.1"));
  EXPECT_FALSE(std::filesystem::exists(runtime.dataDir() / "analytics-queue.jsonl")) << "no collector, no queue";
}

TEST(DesktopAnalytics, ReadyWhenTheFileCanBeWritten) {
  test::TestRuntime runtime;
  for (bool writable : {true, false}) {
    DesktopAnalyticsSettings settings;
    settings.folder = runtime.dataDir() / "analytics";
    if (!writable) {
      settings.folder = runtime.dataDir() / "a-file";
      // A plain file now occupies the folder's path, so no log file can be opened beneath it. The
      // temporary stream closes at the end of the statement, before the analytics object is built.
      std::ofstream(settings.folder) << "not a folder";
    }
    DesktopAnalytics analytics(settings, nullptr, "app.onestroke", "1.0.0");
    std::optional<AnalyticsDependencyStatus> status;
    // No frame runs between this call and the check, so the callback has to fire before the call
    // returns.
    analytics.CheckAndFixDependenciesAsync([&](AnalyticsDependencyStatus s) { status = s; });
    EXPECT_EQ(status, writable ? AnalyticsDependencyStatus::Available : AnalyticsDependencyStatus::UnavailableOther);
  }
}

// A collector on the loopback host that takes batches, or turns them away while `down` is set.
class Collector {
 public:
  Collector() {
    _server.server.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
      // The handler runs on the server's thread, while the tests count batches on their own.
      std::lock_guard lock(_mutex);
      // A refused batch is not recorded, so `batches` holds accepted uploads only.
      if (down) {
        res.status = 503;
        return;
      }
      batches.push_back(nlohmann::json::parse(req.body));
      res.set_content("{}", "application/json");
    });
    _server.Start();
  }
  std::string Url() const { return _server.Url("/collect"); }
  size_t BatchCount() {
    std::lock_guard lock(_mutex);
    return batches.size();
  }
  // Atomic because a test flips it while the server's thread may be reading it.
  std::atomic<bool> down = false;
  std::vector<nlohmann::json> batches;

 private:
  std::mutex _mutex;
  // Declared last, so it is destroyed first: its thread is joined before the mutex and the batches
  // go away.
  test::LoopbackServer _server;
};

class CollectorTest : public ::testing::Test {
 protected:
  DesktopAnalyticsSettings Settings() {
    DesktopAnalyticsSettings settings;
    settings.folder = runtime.dataDir();
    settings.collectorUrl = collector.Url();
    // The tests count on these two numbers: three events make a full batch, and a smaller rest
    // waits for the 10 s interval.
    settings.batchSize = 3;
    settings.sendIntervalSeconds = 10;
    return settings;
  }
  // Frames of `dt` seconds until `done` holds or the transfers have had 5 s of wall time.
  void RunUntil(DesktopAnalytics& analytics, const std::function<bool()>& done, float dt = 0.5f) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // `done` is checked before the first frame, so a condition that already holds runs no frame at
    // all.
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      // `dt` is game time, independent of the wall clock: at 0.5 a 10 s interval passes in 20
      // short frames, and at 0 transfers proceed while the send timer stands still.
      analytics.Update(dt);
      requests->Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  test::TestRuntime runtime;
  Collector collector;
  std::shared_ptr<CurlWebRequests> requests = std::make_shared<CurlWebRequests>();
};

TEST_F(CollectorTest, SendsBatchesOldestFirstAndEmptiesTheQueue) {
  DesktopAnalytics analytics(Settings(), requests, "app.onestroke", "1.0.0");
  for (int i = 1; i <= 4; ++i) analytics.LogEvent("complete_level_" + std::to_string(i), {});
  // Events 1 to 3 fill a batch; event 4 is alone and leaves once the interval has passed.
  RunUntil(analytics, [&] { return analytics.QueuedCount() == 0; });
  ASSERT_EQ(collector.batches.size(), 2u) << "a full batch at once, the rest after the interval";
  EXPECT_EQ(collector.batches[0]["app"], "app.onestroke");
  EXPECT_EQ(collector.batches[0]["appVersion"], "1.0.0");
  ASSERT_EQ(collector.batches[0]["events"].size(), 3u);
  EXPECT_EQ(collector.batches[0]["events"][0]["event"], "complete_level_1");
  EXPECT_EQ(collector.batches[1]["events"][0]["event"], "complete_level_4");
  EXPECT_EQ(test::ReadText(runtime.dataDir() / "analytics-queue.jsonl"), "");
}

TEST_F(CollectorTest, KeepsEventsOnDiskWhileTheCollectorIsDownAndBacksOff) {
  collector.down = true;
  {
    DesktopAnalytics analytics(Settings(), requests, "app.onestroke", "1.0.0");
    for (int i = 1; i <= 3; ++i) analytics.LogEvent("winCount_" + std::to_string(i), {});
    // Starts the upload before RunUntil, which would otherwise find Sending() false and return
    // without a frame.
    analytics.Update(0);  // a full batch goes at once
    RunUntil(analytics, [&] { return !analytics.Sending(); }, 0.f);
    EXPECT_EQ(analytics.QueuedCount(), 3u);
    EXPECT_DOUBLE_EQ(analytics.SecondsUntilNextSend(), 10) << "the first failure waits one interval";
    // Half of the 10 s wait. The second Update(5) completes it and starts the retry, whose failure
    // doubles the wait to 20.
    analytics.Update(5);
    EXPECT_FALSE(analytics.Sending()) << "a full batch waits out the back-off";
    analytics.Update(5);
    RunUntil(analytics, [&] { return !analytics.Sending(); }, 0.f);
    EXPECT_DOUBLE_EQ(analytics.SecondsUntilNextSend(), 20) << "then twice as long";
  }
  collector.down = false;
  // The first object is gone by now, so the three events can only come from the queue file.
  DesktopAnalytics next(Settings(), requests, "app.onestroke", "1.0.0");
  EXPECT_EQ(next.QueuedCount(), 3u) << "the next run finds the queue on disk";
  RunUntil(next, [&] { return next.QueuedCount() == 0; });
  ASSERT_EQ(collector.BatchCount(), 1u);
  EXPECT_EQ(collector.batches[0]["events"][2]["event"], "winCount_3");
}

TEST_F(CollectorTest, TheQueueIsBoundedAndSkipsLinesCutOffByACrash) {
  DesktopAnalyticsSettings settings = Settings();
  settings.maxQueuedEvents = 5;
  collector.down = true;
  {
    DesktopAnalytics analytics(settings, requests, "app.onestroke", "1.0.0");
    // With room for five, events e1 to e3 make way and e4 to e8 remain.
    for (int i = 1; i <= 8; ++i) analytics.LogEvent("e" + std::to_string(i), {});
    EXPECT_EQ(analytics.QueuedCount(), 5u);
  }
  // Appends half a line after the five whole ones. The next load has to skip it and still count
  // five.
  std::ofstream(runtime.dataDir() / "analytics-queue.jsonl", std::ios::app) << R"({"time":"2026-)";
  DesktopAnalytics next(settings, requests, "app.onestroke", "1.0.0");
  EXPECT_EQ(next.QueuedCount(), 5u);
  collector.down = false;
  RunUntil(next, [&] { return next.QueuedCount() == 0; }, 5.f);
  ASSERT_GE(collector.BatchCount(), 1u);
  EXPECT_EQ(collector.batches[0]["events"][0]["event"], "e4") << "the oldest were dropped";
}

}  // namespace
}  // namespace onestroke
