// The scenario scripts of tests/fixtures/sim run through `onestroke-tool sim`: each script's expectation
// lines must hold; a script with an .out file must print exactly it (ONESTROKE_UPDATE_SIM=1 rewrites
// the .out files after a deliberate change). Then the expectation lines themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace onestroke {
namespace {

namespace fs = std::filesystem;

class SimScript : public ::testing::TestWithParam<fs::path> {};

TEST_P(SimScript, MeetsItsExpectations) { test::ExpectSimScript(GetParam()); }

// The list comes from the folder itself, so a script put there becomes a test without a change
// here. The lambda turns a path into the case's name; gtest needs these names to be unique and
// free of characters such as dots and slashes.
INSTANTIATE_TEST_SUITE_P(Fixtures, SimScript, ::testing::ValuesIn(test::SimScripts(test::FixturesDir() / "sim")),
                         [](const auto& info) { return test::SimScriptTestName(info.param); });

TEST(SimTool, BadLineStopsWithExitCode2NamingTheLine) {
  test::TempDir dir;
  // A row pairs one bad line with a piece of its message. The piece is searched for inside the
  // error text, so it may be shorter than the full message: the 1000x420x2 row stops at
  // WIDTHxHEIGHT, while the 10x4000 row also pins the limits 16 to 8192.
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"fly away", "unknown command 'fly'"},
      {"tap zz", "no dot 'zz' on the board"},
      {"down 1", "down takes X and Y in level units"},
      {"wait soon", "seconds must be a number"},
      {"wait 1e12", "seconds must be a number from 0 to 3600"},  // once a silent overflow that ran no frames
      {"wait 3600.5", "seconds must be a number from 0 to 3600"},
      {"open missing.json", "cannot read missing.json"},
      {"key ctrl+Banana", "no key named 'ctrl+Banana'"},
      {"press Nowhere", "no button 'Nowhere' to press; the buttons are: Hint, Reload, ThemesButton, DailyChallenge, SettingsButton, PackListButton"},
      {"win 0 9999", "pack 0 has no level 9999"},
      {"now 2026-06-15", "the time must be a local date and time YYYY-MM-DDTHH:MM"},
      {"now 2026-02-30T10:00", "the time must be a local date and time YYYY-MM-DDTHH:MM"},
      {"now 2026-06-15T24:00", "the time must be a local date and time YYYY-MM-DDTHH:MM"},
      {"set-wins -1", "the win count must be an integer of 0 or more"},
      {"screenshot shot.png 10x4000", "the size must be WIDTHxHEIGHT, each side 16 to 8192"},
      {"screenshot shot.png 1000x420x2", "the size must be WIDTHxHEIGHT"},
      {"ads fill popup on", "no ad format 'popup'"},
      {"ads latency -2", "the latency must be seconds from 0 to 3600"},
      {"ads close", "no full-screen ad with its close button is on screen"},
      {"ads call Explode", "no AdsController operation 'Explode' without arguments"},
      {"ads set showAdsClick maybe", "showAdsClick takes true or false"},
      {"win-day 2026-13-01", "the days must be dates YYYY-MM-DD"},
      {"win-day 2026-12-02 2026-12-01", "the last day must follow the first by less than 1100 days"},
  };
  for (const auto& c : cases) {
    // The same name serves every row; opening the stream for output empties the file, so nothing
    // of the row before is left.
    const fs::path script = dir / "bad.sim";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool reads it. A named stream would need an explicit close.
    std::ofstream(script) << "# a level first\nopen " << (test::FixturesDir() / "sim/levels/triangle.json").string()
                          << "\n" << c.line << "\nstate\n";
    const test::ToolRun run = test::RunSim(script, dir / "err.txt");
    EXPECT_EQ(run.exitCode, 2) << c.line;
    const std::string err = test::ReadText(dir / "err.txt");
    EXPECT_NE(err.find("bad.sim:3: "), std::string::npos) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    // The closing "state" line would print the won field, so its absence from the output shows
    // that the run ended at the bad line.
    EXPECT_EQ(run.out.find("\"won\""), std::string::npos) << "the run went on past the bad line";
  }
}

TEST(SimTool, ExpectationsCheckTheStateAndThePrintedLines) {
  test::TempDir dir;
  const struct {
    std::vector<const char*> lines;  // after "open" of the triangle (a b c, nothing drawn, 3 hints)
    // 0 when every expectation holds, 1 when at least one fails, 2 when the expectation line
    // itself is malformed.
    int exitCode;
    const char* message;  // on stderr, "" for none
  } cases[] = {
      {{"expect won false", "expect level \"test_triangle\"", "expect ways.1 {\"from\": \"b\"}"}, 0, ""},
      {{"expect won true"}, 1, "bad.sim:3: expected won to be true, got false"},
      {{"expect ways.9.drawn false"}, 1, "bad.sim:3: expected ways.9.drawn to be false, got nothing"},
      {{"expect ways [{\"drawn\": false}, {\"drawn\": false}]"}, 1, "expected ways to be"},  // one way short
      {{"expect guideArrow absent", "expect level absent"}, 1, "bad.sim:4: expected no level, got \"test_triangle\""},
      {{"expect hints 3.0005"}, 0, ""},
      {{"expect hints 3.01"}, 1, "expected hints to be 3.01, got 3"},
      {{"expect-event {\"event\": \"onTriggerOpenLevel\", \"level\": \"test_triangle\"}"}, 0, ""},
      {{"expect-event {\"event\": \"onTriggerOpenLevel\", \"level\": \"other\"}"}, 1,
       "expected a line like {\"event\":\"onTriggerOpenLevel\",\"level\":\"other\"}, printed:"},
      // In a row, event expectations match lines in their order.
      {{"expect-event {\"event\": \"onTriggerOpenLevel\"}", "expect-event {\"event\": \"onGeneratedLevel\"}"}, 1,
       "bad.sim:4: expected a line like {\"event\":\"onGeneratedLevel\"}, nothing more was printed"},
      {{"expect-no-event {\"event\": \"onTriggerOpenLevel\"}"}, 1, "expected no line like"},
      // After a command the expectations look at what it printed, not at the lines before.
      {{"expect won false", "tap a", "expect-no-event {\"event\": \"onTriggerOpenLevel\"}",
        "expect-event {\"event\": \"onTouchDotEvent\"}"}, 0, ""},
      // A failed expectation does not stop the run: every failure is told.
      {{"expect won true", "drag a b", "expect selected \"c\""}, 1, "bad.sim:5: expected selected to be \"c\", got \"b\""},
      {{"expect won"}, 2, "bad.sim:3: expect takes a state field and a value"},
      {{"expect won maybe"}, 2, "bad.sim:3: the expected value of won must be JSON or absent"},
      {{"expect-event onWinLevelEvent"}, 2, "bad.sim:3: expect-event takes a JSON object"},
  };
  for (const auto& c : cases) {
    const fs::path script = dir / "bad.sim";
    std::ofstream file(script);
    file << "# a level first\nopen " << (test::FixturesDir() / "sim/levels/triangle.json").string() << "\n";
    for (const char* line : c.lines) file << line << "\n";
    // This stream lives until the end of the loop pass, so without the close its text could still
    // sit in the buffer when the tool opens the script.
    file.close();
    const test::ToolRun run = test::RunSim(script, dir / "err.txt");
    const std::string err = test::ReadText(dir / "err.txt");
    // Needs at least one line in every row, as front() of an empty vector is undefined.
    EXPECT_EQ(run.exitCode, c.exitCode) << c.lines.front() << "\n" << err;
    if (*c.message) {
      EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
    // A passing run must leave the error text wholly empty. Failing rows are searched for one
    // fragment instead, since other failures may stand beside it.
    if (c.exitCode == 0) {
      EXPECT_EQ(err, "");
    }
  }
}

}  // namespace
}  // namespace onestroke
