// Helpers for every test program.
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace onestroke::test {
namespace fs = std::filesystem;

// Sets up the throwaway folders and fixed runtime that tests work in, and runs the command-line
// tool as a child process through the shell. RunSim quotes a script's path and hands the command
// to RunTool, which captures standard output and the exit code while standard error goes to a
// file. ExpectSimScript builds on both and then picks its check by whether an .out file lies
// beside the script. Folder names join the process id and a counter, so test programs running side
// by side do not share one.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  _path = fs::temp_directory_path() /
          ("onestroke-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(_path);
  fs::create_directories(_path);
}

TempDir::~TempDir() {
  // The error_code overload reports a failed removal here instead of throwing out of the
  // destructor, which would end the program.
  std::error_code ec;
  fs::remove_all(_path, ec);
}

TestRuntime::TestRuntime(DateTime now) {
  _scope = std::make_unique<RuntimeScope>(std::make_unique<Preferences>(_dir / "prefs.json"),
                                          std::make_unique<FixedClock>(now), std::make_unique<StubDevice>());
}

fs::path ContentDir() { return ONESTROKE_CONTENT_DIR; }
fs::path FixturesDir() { return fs::path(ONESTROKE_TESTS_DIR) / "fixtures"; }

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string NestedJson(int levels) {
  return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

std::string Quoted(const fs::path& path) {
  std::string word = "'";
  // Single quotes allow no escape inside them, so a quote closes the word, adds an escaped one and
  // reopens it: it's becomes 'it'\''s'.
  for (char c : path.string()) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

ToolRun RunTool(const std::string& arguments, const fs::path& errFile) {
  const char* tool = std::getenv("ONESTROKE_TOOL");
  EXPECT_NE(tool, nullptr) << "ONESTROKE_TOOL is not set";
  ToolRun run;
  if (!tool) return run;
  const std::string command = Quoted(tool) + " " + arguments + " 2>" + Quoted(errFile);
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  // Reads to the end before pclose, so a tool with much output is not cut off.
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  // A shell ended by a signal has no exit code and gives -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

ToolRun RunSim(const fs::path& script, const fs::path& errFile) {
  return RunTool("sim " + Quoted(script), errFile);
}

std::vector<fs::path> SimScripts(const fs::path& folder) {
  std::vector<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".sim") scripts.push_back(entry.path());
  // directory_iterator promises no order.
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

std::string SimScriptTestName(const fs::path& script) {
  std::string name = script.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

void ExpectSimScript(const fs::path& script) {
  TempDir dir;
  fs::path expectedFile = script;
  expectedFile.replace_extension(".out");
  const ToolRun run = RunSim(script, dir / "err.txt");
  ASSERT_EQ(run.exitCode, 0) << script.filename() << ":\n" << ReadText(dir / "err.txt");
  const bool wholeOutput = fs::exists(expectedFile);
  if (!wholeOutput) {
    // The added newline lets an expect on the script's first line match too.
    const std::string text = "\n" + ReadText(script);
    EXPECT_TRUE(text.find("\nexpect") != std::string::npos) << script.filename() << " checks nothing";
    return;
  }
  if (const char* update = std::getenv("ONESTROKE_UPDATE_SIM"); update && std::string(update) == "1") {
    std::ofstream(expectedFile) << run.out;
    return;
  }
  EXPECT_EQ(run.out, ReadText(expectedFile)) << script.filename();
}

}  // namespace onestroke::test
