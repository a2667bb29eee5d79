// The scenario scripts of tests/fixtures/sim run through `onestroke-tool sim`: each script's output must
// equal its .out file. Set ONESTROKE_UPDATE_SIM=1 to rewrite the .out files after a deliberate change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestSupport.h"

namespace onestroke {
namespace {

namespace fs = std::filesystem;

class SimScript : public ::testing::TestWithParam<fs::path> {};

TEST_P(SimScript, MeetsItsExpectations) { test::ExpectSimScript(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Fixtures, SimScript, ::testing::ValuesIn(test::SimScripts(test::FixturesDir() / "sim")),
                         [](const auto& info) { return test::SimScriptTestName(info.param); });

TEST(SimTool, BadLineStopsWithExitCode2NamingTheLine) {
  test::TempDir dir;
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
    const fs::path script = dir / "bad.sim";
    std::ofstream(script) << "# a level first\nopen " << (test::FixturesDir() / "sim/levels/triangle.json").string()
                          << "\n" << c.line << "\nstate\n";
    const test::ToolRun run = test::RunSim(script, dir / "err.txt");
    EXPECT_EQ(run.exitCode, 2) << c.line;
    const std::string err = test::ReadText(dir / "err.txt");
    EXPECT_NE(err.find("bad.sim:3: "), std::string::npos) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(run.out.find("\"won\""), std::string::npos) << "the run went on past the bad line";
  }
}

}  // namespace
}  // namespace onestroke
