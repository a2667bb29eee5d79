// Helpers for every test program: temporary folders and a fresh runtime (preferences, clock, device).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Device.h"
#include "platform/core/Runtime.h"

namespace onestroke::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

// Installs preferences in a temporary folder, a fixed clock and a stub device for one test.
class TestRuntime {
 public:
  explicit TestRuntime(DateTime now = DateTime::Of(2026, 12, 23, 10, 0, 0));
  Preferences& prefs() { return _scope->prefs(); }
  FixedClock& clock() { return static_cast<FixedClock&>(_scope->clock()); }
  StubDevice& device() { return static_cast<StubDevice&>(_scope->device()); }
  const std::filesystem::path& dataDir() const { return _dir.path(); }

 private:
  TempDir _dir;
  std::unique_ptr<RuntimeScope> _scope;
};

// The shipped content folder and the test fixtures folder.
std::filesystem::path ContentDir();
std::filesystem::path FixturesDir();
std::string ReadText(const std::filesystem::path& path);
// JSON arrays nested `levels` deep ("[[[...]]]"), as a damaged or hostile file may hold: 60,000 levels
// overflow the stack of any recursive walk.
std::string NestedJson(int levels = 60000);

// One run of the tool named by ONESTROKE_TOOL: its exit code (-1 when it could not run) and what it printed.
struct ToolRun {
  int exitCode = -1;
  std::string out;
};
// `path` as one shell word.
std::string Quoted(const std::filesystem::path& path);
// `onestroke-tool ARGUMENTS` (already quoted for the shell); stderr goes to `errFile`.
ToolRun RunTool(const std::string& arguments, const std::filesystem::path& errFile = "/dev/null");
// `onestroke-tool sim SCRIPT` on a fresh data folder.
ToolRun RunSim(const std::filesystem::path& script, const std::filesystem::path& errFile = "/dev/null");

// The .sim scripts of a folder, sorted by name.
std::vector<std::filesystem::path> SimScripts(const std::filesystem::path& folder);
// A test name for a script: its file name without extension, other characters than letters and digits as '_'.
std::string SimScriptTestName(const std::filesystem::path& script);
// Runs `script`, whose expectation lines must all hold (exit 0). A script with an .out file beside it
// (one whose printed lines are themselves the subject) must also print exactly that; with
// ONESTROKE_UPDATE_SIM=1 the .out file is rewritten instead. A script with neither checks nothing and
// fails. Failures are reported through GoogleTest.
void ExpectSimScript(const std::filesystem::path& script);

}  // namespace onestroke::test
