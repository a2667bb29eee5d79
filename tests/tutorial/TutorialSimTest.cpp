// The tutorial's scenario scripts (tests/fixtures/sim/tutorial) through `onestroke-tool sim`: each
// script's output must equal its .out file. ONESTROKE_UPDATE_SIM=1 rewrites the .out files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestSupport.h"

namespace onestroke {
namespace {

// One test is made for each script path, and the path itself is the parameter, so a failure
// belongs to a single script.
class TutorialScript : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(TutorialScript, MeetsItsExpectations) { test::ExpectSimScript(GetParam()); }

// GoogleTest wants names that are unique and made of letters, digits and underscores, so a path
// can't serve as a test name as it stands.
INSTANTIATE_TEST_SUITE_P(Fixtures, TutorialScript,
                         ::testing::ValuesIn(test::SimScripts(test::FixturesDir() / "sim/tutorial")),
                         [](const auto& info) { return test::SimScriptTestName(info.param); });

TEST(TutorialScriptErrors, BadTutorialLineStopsWithExitCode2) {
  test::TempDir dir;
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"tutorial a.json b.json", "tutorial takes the shipped tutorial or one level file"},
      {"tutorial missing.json", "cannot read missing.json"},
  };
  for (const auto& c : cases) {
    const std::filesystem::path script = dir / "bad.sim";
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before RunSim reads it. Opening it truncates what the case before wrote.
    std::ofstream(script) << c.line << "\nstate\n";
    const test::ToolRun run = test::RunSim(script, dir / "err.txt");
    EXPECT_EQ(run.exitCode, 2) << c.line;
    const std::string err = test::ReadText(dir / "err.txt");
    EXPECT_NE(err.find("bad.sim:1: " + std::string(c.message)), std::string::npos) << err;
    EXPECT_EQ(run.out, "") << "the run went on past the bad line";
  }
}

}  // namespace
}  // namespace onestroke
