// The scenario scripts of tests/fixtures/sim run through `onestroke-tool sim`: each script's output must
// equal its .out file. Set ONESTROKE_UPDATE_SIM=1 to rewrite the .out files after a deliberate change.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestSupport.h"

namespace onestroke {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int exitCode = -1;
  std::string out;
};

// Runs the tool on `script` with a fresh data folder; stderr goes to `errFile` when given.
ToolRun RunSim(const fs::path& script, const fs::path& errFile = "/dev/null") {
  const char* tool = std::getenv("ONESTROKE_TOOL");
  EXPECT_NE(tool, nullptr) << "ONESTROKE_TOOL is not set";
  ToolRun run;
  if (!tool) return run;
  const std::string command =
      std::string("'") + tool + "' sim '" + script.string() + "' 2>'" + errFile.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::vector<fs::path> Scripts() {
  std::vector<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(test::FixturesDir() / "sim"))
    if (entry.path().extension() == ".sim") scripts.push_back(entry.path());
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

class SimScript : public ::testing::TestWithParam<fs::path> {};

TEST_P(SimScript, PrintsItsExpectedOutput) {
  const fs::path script = GetParam();
  fs::path expectedFile = script;
  expectedFile.replace_extension(".out");
  const ToolRun run = RunSim(script);
  ASSERT_EQ(run.exitCode, 0);
  if (const char* update = std::getenv("ONESTROKE_UPDATE_SIM"); update && std::string(update) == "1") {
    std::ofstream(expectedFile) << run.out;
    return;
  }
  ASSERT_TRUE(fs::exists(expectedFile)) << expectedFile;
  EXPECT_EQ(run.out, test::ReadText(expectedFile)) << script.filename();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SimScript, ::testing::ValuesIn(Scripts()),
                         [](const auto& info) {
                           std::string name = info.param.stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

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
      {"open missing.json", "cannot read missing.json"},
  };
  for (const auto& c : cases) {
    const fs::path script = dir / "bad.sim";
    std::ofstream(script) << "# a level first\nopen " << (test::FixturesDir() / "sim/levels/triangle.json").string()
                          << "\n" << c.line << "\nstate\n";
    const ToolRun run = RunSim(script, dir / "err.txt");
    EXPECT_EQ(run.exitCode, 2) << c.line;
    const std::string err = test::ReadText(dir / "err.txt");
    EXPECT_NE(err.find("bad.sim:3: "), std::string::npos) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(run.out.find("\"won\""), std::string::npos) << "the run went on past the bad line";
  }
}

}  // namespace
}  // namespace onestroke
