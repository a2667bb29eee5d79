// Remote settings against a loopback server: values copied into saved objects, kept for the next run,
// and every bad answer ending in its log line with nothing stored.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/core/Files.h"
#include "platform/curl/CurlWebRequests.h"
#include "platform/remoteconfig/HttpRemoteConfig.h"
#include "progress/saved/SavedValuePort.h"
#include "progress/storage/JsonDataStorage.h"
#include "services/LoopbackServer.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "services/ServicesTestSupport.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Runs the settings component against a local server whose answer each test sets through the
// status, retryAfter and body fields. A run builds a new service on the same cache file, starts
// the component and pumps the web requests until none is pending. Saved values, cache file and
// clock carry over between the runs of one test, which is how values kept for later and throttling
// are checked.
class RemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppPaths::SetDataDir(runtime.dataDir());
    // The handler reads the fields through `this` at each request, so a test can change the answer
    // between runs without a new route. It runs on the server's thread, so set them only while no
    // request is under way.
    server.server.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      if (!retryAfter.empty()) res.set_header("Retry-After", retryAfter);
      res.set_content(body, "application/json");
    });
    server.Start();
  }
  std::shared_ptr<IntPort> Int(const std::string& key, int defaultValue) {
    return std::make_shared<IntPort>(storage, key, defaultValue);
  }
  // Takes a raw pointer out of `value`, so the caller must hold the port for as long as the entry
  // is used. The saved object's own key goes along and is the name seen in the change log line.
  static RemoteConfig::ConfigData Entry(std::string key, std::string keyIOS, const std::shared_ptr<IntPort>& value) {
    return {std::move(key), std::move(keyIOS), value.get(), value->Object()->DataKey()};
  }
  // One run: a fresh service on the cache file, the component's cycle, frames until it has answered.
  void RunCycle(std::vector<RemoteConfig::ConfigData> entries, const std::string& url) {
    // Declared before the engine fixture, so it outlives the component that points to it. Its end
    // also closes the run: the next service learns earlier results from the file alone.
    HttpRemoteConfig service(url, requests, runtime.dataDir() / "RemoteConfig.json");
    test::EngineFixture fx;
    auto& remote = fx.Add<RemoteConfig>();
    remote.service = &service;
    remote.listConfigData = std::move(entries);
    remote.Init();
    // Measured on the real clock, because the runtime's clock moves only when a test moves it.
    // Running out of time is no failure here; the caller's checks then find the values unset.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Answers are delivered by Update() on this thread. A throttled run has nothing pending and
    // leaves the loop at once.
    while (requests->PendingCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
      requests->Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::string Url() const { return server.Url("/config"); }

  test::TestRuntime runtime{DateTime::Of(2026, 12, 20, 14, 0, 0)};
  std::shared_ptr<JsonDataStorage> storage = std::make_shared<JsonDataStorage>("Settings.json");
  std::shared_ptr<CurlWebRequests> requests = std::make_shared<CurlWebRequests>();
  test::LoopbackServer server;
  int status = 200;
  std::string retryAfter;
  std::string body = "{}";
};

TEST_F(RemoteConfigTest, FetchedValuesGoIntoTheSavedObjectsAndStayForTheNextRun) {
  auto spacing = Int("deltaTimeShowInterstitialConfig", 30);
  auto openApp = Int("allowOpenAppAd", 1);
  auto untouched = Int("NeedShowMrecAdConfig", 1);
  int changes = 0;
  // Counts change events, since the value alone cannot tell a skipped write from writing the same
  // 1 again.
  openApp->OnDataChanged().Subscribe([&](int) { ++changes; });
  const std::vector<RemoteConfig::ConfigData> entries = {
      Entry("interstitial_spacing", "ios_spacing", spacing),
      Entry("open_app_ad", "", openApp),
      Entry("", "ios_only_mrec", untouched),  // no key on this platform: left out
  };
  // Covers each way a key can go: changed, equal, meant for the other platform, unknown to the
  // game, and two that hold no integer. The last two are skipped one by one and do not spoil the
  // rest of the answer.
  body = R"({"interstitial_spacing": 45, "open_app_ad": 1, "ios_only_mrec": 0, "unrelated": 7,
             "label": "text", "ratio": 1.5})";
  LogCapture log;
  RunCycle(entries, Url());
  EXPECT_EQ(spacing->Value(), 45);
  EXPECT_EQ(openApp->Value(), 1);
  EXPECT_EQ(changes, 0) << "an unchanged value writes nothing";
  EXPECT_EQ(untouched->Value(), 1);
  EXPECT_TRUE(log.Contains("Fetching data..."));
  EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
  EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time 12/20/2026 14:00:00)."));
  // The line names the saved object's key, not the remote key "interstitial_spacing".
  EXPECT_TRUE(log.Contains("Update Changed: deltaTimeShowInterstitialConfig=>45"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote setting \"label\" is not an integer: skipped"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote setting \"ratio\" is not an integer: skipped"));

  // The next run cannot reach the server: the saved object and the cache keep 45.
  log.Clear();
  RunCycle(entries, "http://127.0.0.1:1/config");
  EXPECT_EQ(spacing->Value(), 45);
  EXPECT_TRUE(log.Contains("Fetch failed for unknown reason"));
  // Without an address or a requester this service can only read its file, so the 45 is proved to
  // be in the cache apart from the saved object.
  HttpRemoteConfig cached("", nullptr, runtime.dataDir() / "RemoteConfig.json");
  EXPECT_EQ(cached.GetLong("interstitial_spacing"), 45);
}

// Large values are cut, not clamped or refused: 4294967341 - 4294967296 leaves 45, and 4294967295
// has all 32 low bits set, which a signed int reads as -1.
TEST_F(RemoteConfigTest, AValueBeyond32BitsKeepsItsLow32Bits) {
  auto spacing = Int("deltaTimeShowInterstitialConfig", 30);
  body = R"({"spacing": 4294967341, "negative": 4294967295})";  // 2^32 + 45, and 2^32 - 1
  auto negative = Int("negative", 0);
  RunCycle({Entry("spacing", "", spacing), Entry("negative", "", negative)}, Url());
  EXPECT_EQ(spacing->Value(), 45);
  EXPECT_EQ(negative->Value(), -1);
}

TEST_F(RemoteConfigTest, BadAnswersChangeNothing) {
  const struct {
    const char* name;
    int status;
    std::string body;
  } cases[] = {
      {"truncated", 200, R"({"spacing": 4)"},
      {"not JSON", 200, "<html>maintenance</html>"},
      {"an array", 200, "[45]"},
      {"too large", 200, "{\"spacing\": 45, \"pad\": \"" + std::string(HttpRemoteConfig::kMaxBodyBytes, 'x') + "\"}"},
      {"server error", 500, R"({"spacing": 45})"},
  };
  for (const auto& c : cases) {
    auto spacing = Int("deltaTimeShowInterstitialConfig", 30);
    status = c.status;
    body = c.body;
    LogCapture log;
    RunCycle({Entry("spacing", "", spacing)}, Url());
    EXPECT_EQ(spacing->Value(), 30) << c.name;
    EXPECT_TRUE(log.Contains("Fetch encountered an error.")) << c.name;
    EXPECT_TRUE(log.Contains("Fetch failed for unknown reason")) << c.name;
    // No file means that neither values nor a waiting time reach the next round.
    EXPECT_FALSE(std::filesystem::exists(runtime.dataDir() / "RemoteConfig.json")) << c.name;
  }
}

TEST_F(RemoteConfigTest, A429ThrottlesUntilItsRetryAfterAlsoInTheNextRun) {
  auto spacing = Int("deltaTimeShowInterstitialConfig", 30);
  status = 429;
  retryAfter = "600";
  LogCapture log;
  // Retry-After counts seconds from the time of the answer: 14:00:00 plus 600 gives 14:10:00.
  RunCycle({Entry("spacing", "", spacing)}, Url());
  EXPECT_TRUE(log.Contains("Fetch throttled until 12/20/2026 14:10:00"));

  status = 200;
  body = R"({"spacing": 45})";
  log.Clear();
  // Now 14:05. The server would answer 200 with 45, so a value still at 30 shows that the wait
  // outlived the service that received it.
  runtime.clock().Advance(300);
  RunCycle({Entry("spacing", "", spacing)}, Url());
  EXPECT_TRUE(log.Contains("Fetch throttled until 12/20/2026 14:10:00")) << "still throttled, no request";
  EXPECT_EQ(spacing->Value(), 30);

  // One second past the limit, 14:10:01, so the request goes out again.
  runtime.clock().Advance(301);
  RunCycle({Entry("spacing", "", spacing)}, Url());
  EXPECT_EQ(spacing->Value(), 45);
}

TEST_F(RemoteConfigTest, OnlyKnownIntegerKeysAreKeptAndCachedCompactly) {
  auto spacing = Int("deltaTimeShowInterstitialConfig", 30);
  std::string many = R"({"spacing": 45)";
  for (int i = 0; i < 3000; ++i) many += ",\"k" + std::to_string(i) + "\": " + std::to_string(i);
  body = many + R"(, "nested": {"a": [1, 2]}})";
  LogCapture log;
  RunCycle({Entry("spacing", "", spacing)}, Url());
  EXPECT_EQ(spacing->Value(), 45);
  const std::string cache = test::ReadText(runtime.dataDir() / "RemoteConfig.json");
  // "spacing" is kept because an entry names it. Storing all the server sends would let the answer
  // decide how large the cache grows.
  EXPECT_EQ(nlohmann::json::parse(cache)["values"], nlohmann::json({{"spacing", 45}}));
  EXPECT_EQ(cache.find('\n'), std::string::npos) << "compact";
  EXPECT_LT(cache.size(), 100u);
  // "nested" holds no integer and is not part of this count.
  EXPECT_TRUE(log.Contains("3000 keys the game does not know left out"));
}

// A longer wait is cut to one day from now, so 999999999 seconds asked for at 14:00 end at 14:00
// on the 21st. Otherwise one answer could stop the updates for good.
TEST_F(RemoteConfigTest, NoAnswerOrStoredDateThrottlesForMoreThanADay) {
  auto spacing = Int("deltaTimeShowInterstitialConfig", 30);
  status = 429;
  for (const char* wait : {"999999999", "Fri, 31 Dec 9999 23:59:59 GMT"}) {
    retryAfter = wait;
    LogCapture log;
    RunCycle({Entry("spacing", "", spacing)}, Url());
    EXPECT_TRUE(log.Contains("Fetch throttled until 12/21/2026 14:00:00")) << wait;
  }
  // A cache from elsewhere that waits until year 9999 is not believed.
  std::ofstream(runtime.dataDir() / "RemoteConfig.json")
      << R"({"values": {}, "fetchTime": "2026-12-20T13:00:00", "throttledUntil": "9999-12-31T00:00:00"})";
  // The clock still stands at 14:00 on the 20th, so 45 can arrive only if the stored wait has been
  // dropped.
  status = 200;
  body = R"({"spacing": 45})";
  LogCapture log;
  RunCycle({Entry("spacing", "", spacing)}, Url());
  EXPECT_EQ(spacing->Value(), 45);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is beyond a day; ignored"));
}

TEST_F(RemoteConfigTest, ADamagedCacheIsSetAsideAndAnUnreadableOneKept) {
  const auto file = runtime.dataDir() / "RemoteConfig.json";
  // The last text is well formed and has an integer value, but its padding alone is 71680 bytes.
  const std::string damaged[] = {
      R"({"values": )" + test::NestedJson() + "}",
      R"({"values": {"a": "text"}})",
      R"({"values": {"a": 1}, "pad": ")" + std::string(70 * 1024, ' ') + "\"}",
  };
  for (const auto& text : damaged) {
    std::ofstream(file) << text;
    LogCapture log;
    HttpRemoteConfig cached("", nullptr, file);
    EXPECT_TRUE(cached.Keys().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged cache")) << text.substr(0, 40);
    // Equal size shows that the damaged text was moved whole, not rewritten or cut short.
    EXPECT_EQ(test::ReadText(file.string() + ".corrupt").size(), text.size());
    std::filesystem::remove(file.string() + ".corrupt");
  }

  // Creating a link fails if the name is taken, so this also relies on the last damaged file
  // having been moved away.
  std::filesystem::create_symlink("RemoteConfig.json", file);  // a link to itself: there, but unreadable
  auto spacing = Int("deltaTimeShowInterstitialConfig", 30);
  body = R"({"spacing": 45})";
  LogCapture log;
  RunCycle({Entry("spacing", "", spacing)}, Url());
  // An unreadable cache costs only the storing: the fetched value still reaches the saved object.
  EXPECT_EQ(spacing->Value(), 45);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot read the cache"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "it could not be read, so it is kept as it is"));
  EXPECT_TRUE(std::filesystem::is_symlink(file));
}

}  // namespace
}  // namespace onestroke
