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

// Runs the command-line tool as a separate step for each start of the game and checks its exit
// code, its output and the files it leaves. A test writes a short script, passes a data folder and
// a start time, and repeats the call on the same folder to act out later runs. Loopback servers
// supply the remote settings and the version answer. The script always has the same name, so a new
// one replaces the last.
std::filesystem::path Script(const test::TempDir& dir, const std::string& text) {
  const auto path = dir / "run.sim";
  std::ofstream(path) << text;
  return path;
}

// Reads the value through the tool's own dump. A missing key gives a JSON null, on which get<int>
// throws, so the test fails instead of seeing a zero.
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
  // The expected text stops before the version value, so the check does not depend on the build's
  // number.
  EXPECT_NE(first.out.find(R"({"analytics":"app_open","params":{"local_time":"12/20/2026 14:05:00","app_version_name":)"),
            std::string::npos)
      << first.out;
  EXPECT_EQ(SavedInt(dir, "deltaTimeShowInterstitialConfig"), 45);

  // The next run reaches no server: the value stays.
  const test::ToolRun next =
      test::RunTool("sim " + Quoted(script) + data + " --config-url http://127.0.0.1:1/remote.json");
  // An unreachable server must not turn into a failing exit code.
  ASSERT_EQ(next.exitCode, 0);
  EXPECT_EQ(SavedInt(dir, "deltaTimeShowInterstitialConfig"), 45);
}

TEST(ServicesSim, FirstRunPausedAt10SchedulesTomorrow0955AndToday1230) {
  test::TempDir dir;
  const auto script = Script(dir, "now 2026-12-20T10:00\n");  // the run ends, and pauses, at 10:00
  const std::string data = " --data-dir " + Quoted(dir / "data");
  // The run starts at 09:55 and its script moves the clock to 10:00, which makes a session of five
  // minutes.
  ASSERT_EQ(test::RunTool("sim " + Quoted(script) + data + " --now 2026-12-20T09:55").exitCode, 0);
  const test::ToolRun list = test::RunTool("notify list" + data);
  ASSERT_EQ(list.exitCode, 0);
  const auto pending = nlohmann::json::parse(list.out);
  ASSERT_EQ(pending.size(), 2u) << list.out;
  EXPECT_EQ(pending[0]["fireTime"], "2026-12-20T12:30");
  // The list is ordered by fire time, so the second choice, 1001, comes before the first, 1000.
  EXPECT_EQ(pending[0]["id"], 1001);
  EXPECT_EQ(pending[1]["fireTime"], "2026-12-21T09:55");
  EXPECT_EQ(pending[1]["id"], 1000);
  // One day in seconds, 24 * 3600.
  EXPECT_EQ(pending[1]["repeat"], 86400);
  EXPECT_FALSE(pending[1]["title"].get<std::string>().empty());
}

TEST(ServicesSim, AForcedAnswerShowsTheVersionPromptAtTheNextStartUntilWithdrawn) {
  test::LoopbackServer server;
  std::string answer = R"({"data": {"is_force_update": true, "android_url": "https://store.example/new"}})";
  // `answer` is captured by reference, so assigning it later changes the reply. Any other name or
  // system gets a 404, which also checks the query the tool sends.
  server.server.Get("/app/config", [&answer](const httplib::Request& req, httplib::Response& res) {
    if (req.get_param_value("name") == "ONESTROKE" && req.get_param_value("os") == "android")
      res.set_content(answer, "application/json");
    else
      res.status = 404;
  });
  server.Start();
  test::TempDir dir;
  const std::string data = " --data-dir " + Quoted(dir / "data") + " --version-host " + server.Url();
  // Each call is a full start on the same data folder, so what one run learns can show only in a
  // later one.
  auto run = [&](const char* now, const std::string& script) {
    const test::ToolRun r = test::RunTool("sim " + Quoted(Script(dir, script)) + data + " --now " + now);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    return r.out;
  };
  // Sets up the 20 wins in a run of its own, before the first check.
  run("2026-12-19T10:00", "set-wins 20\n");
  run("2026-12-20T10:00", "state\n");                  // 20 wins: the date of the first check is stored
  const std::string asked = run("2026-12-23T10:00", "state\n");  // three days on: asks, shows next time
  EXPECT_EQ(asked.find("PopupAskToNewVersion"), std::string::npos);
  // An hour later: the forced answer stored by the run before is now shown.
  const std::string shown = run("2026-12-23T11:00", "state\n");
  EXPECT_NE(shown.find(R"("popups":["PopupAskToNewVersion"])"), std::string::npos) << shown;

  // Still marked as forced but with both addresses blank, which counts as a withdrawal.
  answer = R"({"data": {"is_force_update": true, "android_url": "", "ios_url": ""}})";
  run("2026-12-27T10:00", "state\n");  // shown once more, and the withdrawal is kept
  const std::string after = run("2026-12-27T11:00", "state\n");
  EXPECT_EQ(after.find("PopupAskToNewVersion"), std::string::npos) << after;
}

TEST(ServicesSim, ServiceAddressesMustBeHttpsOrTheLoopbackHost) {
  test::TempDir dir;
  const auto script = Script(dir, "wait 0.1\n");
  // Three refusals: plain http to another host, a scheme other than http on the loopback host, and
  // a start time without its time of day. Each must end with exit code 2.
  for (const char* option : {"--config-url http://example.com/remote.json", "--version-host ftp://127.0.0.1",
                             "--now 2026-12-20"}) {
    const test::ToolRun run = test::RunTool("sim " + Quoted(script) + " " + option, dir / "err.txt");
    EXPECT_EQ(run.exitCode, 2) << option;
  }
}

}  // namespace
}  // namespace onestroke
