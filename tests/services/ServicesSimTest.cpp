// The services through the scenario tool, as support and designers drive them: remote settings from a
// loopback server kept for the next run, analytics lines, and the reminders that notify list prints.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "services/LoopbackServer.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

using test::Quoted;

std::filesystem::path Script(const test::TempDir& dir, const std::string& text) {
  const auto path = dir / "run.sim";
  std::ofstream(path) << text;
  return path;
}

int SavedInt(const test::TempDir& dir, const std::string& key) {
  const test::ToolRun dump = test::RunTool("save dump " + Quoted(dir / "data/Settings.json"));
  const auto json = nlohmann::json::parse(dump.out);
  return json["values"][key]["int"].get<int>();
}

TEST(ServicesSim, RemoteSettingsChangeTheAdSpacingForThisAndTheNextRun) {
  test::LoopbackServer server;
  server.server.Get("/remote.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"deltaTimeShowInterstitialConfig": 45})", "application/json");
  });
  server.Start();
  test::TempDir dir;
  const auto script = Script(dir, "wait 0.1\n");
  const std::string data = " --data-dir " + Quoted(dir / "data");
  const test::ToolRun first = test::RunTool("sim " + Quoted(script) + data + " --now 2026-12-20T14:05 --config-url " +
                                            server.Url("/remote.json"));
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_NE(first.out.find(R"({"analytics":"app_open","params":{"local_time":"12/20/2026 14:05:00","app_version_name":)"),
            std::string::npos)
      << first.out;
  EXPECT_EQ(SavedInt(dir, "deltaTimeShowInterstitialConfig"), 45);

  // The next run reaches no server: the value stays.
  const test::ToolRun next =
      test::RunTool("sim " + Quoted(script) + data + " --config-url http://127.0.0.1:1/remote.json");
  ASSERT_EQ(next.exitCode, 0);
  EXPECT_EQ(SavedInt(dir, "deltaTimeShowInterstitialConfig"), 45);
}

TEST(ServicesSim, FirstRunPausedAt10SchedulesTomorrow0955AndToday1230) {
  test::TempDir dir;
  const auto script = Script(dir, "now 2026-12-20T10:00\n");  // the run ends, and pauses, at 10:00
  const std::string data = " --data-dir " + Quoted(dir / "data");
  ASSERT_EQ(test::RunTool("sim " + Quoted(script) + data + " --now 2026-12-20T09:55").exitCode, 0);
  const test::ToolRun list = test::RunTool("notify list" + data);
  ASSERT_EQ(list.exitCode, 0);
  const auto pending = nlohmann::json::parse(list.out);
  ASSERT_EQ(pending.size(), 2u) << list.out;
  EXPECT_EQ(pending[0]["fireTime"], "2026-12-20T12:30");
  EXPECT_EQ(pending[0]["id"], 1001);
  EXPECT_EQ(pending[1]["fireTime"], "2026-12-21T09:55");
  EXPECT_EQ(pending[1]["id"], 1000);
  EXPECT_EQ(pending[1]["repeat"], 86400);
  EXPECT_FALSE(pending[1]["title"].get<std::string>().empty());
}

TEST(ServicesSim, ServiceAddressesMustBeHttpsOrTheLoopbackHost) {
  test::TempDir dir;
  const auto script = Script(dir, "wait 0.1\n");
  for (const char* option : {"--config-url http://example.com/remote.json", "--version-host ftp://127.0.0.1",
                             "--now 2026-12-20"}) {
    const test::ToolRun run = test::RunTool("sim " + Quoted(script) + " " + option, dir / "err.txt");
    EXPECT_EQ(run.exitCode, 2) << option;
  }
}

}  // namespace
}  // namespace onestroke
