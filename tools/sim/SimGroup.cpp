// The sim group: reads a scenario script and runs it line by line; a bad line stops the run.
#include "sim/SimGroup.h"

#include <cstdio>
#include <functional>
#include <sstream>
#include <random>

#include "Tool.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "sim/Scenario.h"

namespace onestroke::tool {

namespace {

// Printed for a help request and also handed to UsageError with the command. It is the only list
// of script commands a user sees here, so a change to a command's words or limits belongs in this
// text too.
constexpr const char* kSimUsage =
    "onestroke-tool sim SCRIPT [--data-dir DIR] [--content DIR] [--today YYYY-MM-DD]\n"
    "                          [--now YYYY-MM-DDTHH:MM] [--config-url URL] [--version-host URL]\n"
    "Runs SCRIPT on the play field, headless at 60 frames per second. One command a line, '#' starts a comment:\n"
    "  open FILE            the level file (relative to the script) as the only level of pack \"test\"\n"
    "  open-pack P L        level L of normal pack P (both counted from 0)\n"
    "  daily YYYY-MM-DD     the daily challenge of that day (daily-challenge mode)\n"
    "  today YYYY-MM-DD     set the device's date (at noon)\n"
    "  now YYYY-MM-DDTHH:MM set the device's local date and time\n"
    "  set-wins N           set the persisted count of won levels\n"
    "  set-theme ID         set the saved dot theme id (any integer, as a save may hold)\n"
    "  set-language TEXT    store TEXT as the player's language preference (CurrentLanguage), as a save may\n"
    "                       hold it; the game reads it on the next start (restart)\n"
    "  down X Y | move X Y | up X Y   one finger at (X, Y) in level units\n"
    "  tap ID | drag ID1 ID2 ...      touches on dots\n"
    "  undo | hint | set-hints N | next | previous | reload | open-last | auto\n"
    "  wait SECONDS         run frames of 1/60 s (0 to 3600 seconds)\n"
    "  screenshot FILE [WxH] draw the screen (1080 x 1920, or WxH pixels) into a PNG file (relative to\n"
    "                       the current folder); the size is for the picture only, later commands see the\n"
    "                       window as it was\n"
    "  tutorial [FILE]      the tutorial board instead of the play field, with the tutorial pack's level or\n"
    "                       the level in FILE (pack \"test\"); the same finger commands and state drive it,\n"
    "                       and its win brings the play field back after the \"well done\" moment\n"
    "  press NAME           press the interface button NAME that a tap would reach now (see state's buttons)\n"
    "  key NAME             a key: a letter, a digit, Left, Right, Up, Down, Escape, Enter (Return), Space,\n"
    "                       Tab, Backspace, PageUp, PageDown, F12, after ctrl+ or shift+; the arrows, Tab,\n"
    "                       Enter and Space move and press the focus ring (state's \"focus\")\n"
    "  back                 the back key: closes the topmost popup, on the bare board opens the pack list\n"
    "  restart              quit as the game does (storages saved), start again from the start-up scene\n"
    "  pause | resume       the application's pause and resume notifications\n"
    "  win P L | win-all P  record level L (every level) of normal pack P as won\n"
    "  network on|off       the device reports the network reachable or not (the rating prompt asks it)\n"
    "  alert [TEXT]         open the message popup, with TEXT stored as its message first\n"
    "  win-day DAY [LAST]   record the daily challenge of DAY (every day from DAY to LAST) as won\n"
    "  expect PATH VALUE    the state's field at PATH (\"ways.0.drawn\") matches VALUE (JSON), or is absent\n"
    "  expect-event JSON | expect-no-event JSON   a line printed since the previous expectations holds\n"
    "                       JSON's fields (or none does); a failed expectation is told and the exit code is 1\n"
    "  state                print the board, the showing popups and the pressable buttons as one JSON object;\n"
    "                       with the theme picker open also \"themes\" ([{\"id\", \"active\"}]) and \"dotTheme\"\n"
    "                       (the theme the board's dots are drawn from), with the settings open \"settings\"\n"
    "                       (title, each switch's state and label, the language shown selected, the rows),\n"
    "                       with the daily challenge calendar \"calendar\" (title, origin, month buttons,\n"
    "                       cup, cells) and with the board of months \"months\"; their buttons are\n"
    "                       Day:YYYY-MM-DD, PrevMonth, NextMonth, PlayDay, MonthsButton, BackButton and\n"
    "                       Month:YYYY-MM\n"
    "  ads fill FORMAT on|off   the sandbox network fills FORMAT (banner, inter, inter_auto, reward,\n"
    "                       open_app, mrec, or all) or fails its loads\n"
    "  ads latency SECONDS  the time from an ad load to its answer (default 1)\n"
    "  ads close | ads skip close the full-screen ad on screen (once its close button shows) | cancel the\n"
    "                       rewarded video counting down\n"
    "  ads consent-region on|off  the player is in the consent region (our consent dialog asks at the\n"
    "                       network's start until answered: press ConsentAccept or ConsentRefuse)\n"
    "  ads debugger         open the sandbox network's mediation debugger (state's ads.debugger lists its\n"
    "                       units; press AdDebuggerClose closes it)\n"
    "  ads call OPERATION   an AdsController operation by name (ShowInterstitialByClick, ShowReward, ...)\n"
    "  ads set NAME VALUE   a saved ad setting (deltaTimeShowInterstitialConfig, winCountAskForShowInterstitial,\n"
    "                       showAdsClick, ...)\n"
    "                       The ads start with the script's first ads command; ad calls and callbacks are\n"
    "                       then printed as {\"ad\": ...}, impressions as {\"analytics\": ...}, and state has \"ads\"\n"
    "                       (with \"freeHint\": the play screen's free-hint button, \"ready\" or \"loading\";\n"
    "                       \"countdown\": the automatic ad's countdown text or null; \"covered\": the reachable\n"
    "                       controls the banner or the MREC covers;\n"
    "                       press FreeHint opens the free-hint offer, press WatchButton plays its video)\n"
    "Every event is printed as a JSON line {\"event\": NAME}, every analytics event as\n"
    "{\"analytics\": NAME, \"params\": {...}}. A bad line stops with exit code 2.\n"
    "--now YYYY-MM-DDTHH:MM  the local date and time the run starts at (instead of --today's noon)\n"
    "--config-url URL     the remote settings document: the start-up's analytics check, analytics Setup and\n"
    "                     the remote settings fetch run first, as in the game\n"
    "--version-host URL   scheme, host and port of the version service (\"/app/config?name=...\" is added)\n"
    "Both take https addresses, or http://127.0.0.1 / http://localhost for a test server.";

}  // namespace

// Tells two kinds of trouble apart. A line that cannot be run ends the script at once with the
// usage code. A failed expectation is printed and remembered, the script goes on, and the finding
// code is returned at the end, so one run can show several failures.
int RunScriptLines(Scenario& scenario, std::istream& script, const std::string& scriptName) {
  std::string line;
  bool failed = false;
  // Each line read is counted, blank ones and comments included, so the number in a message is the
  // one an editor shows.
  for (int number = 1; std::getline(script, line); ++number) {
    if (auto error = scenario.Run(line)) {
      std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), number, error->c_str());
      return kUsage;
    }
    // Collected after each line and not at the end, so that a failure is printed with the number
    // of the line that caused it.
    for (const std::string& failure : scenario.TakeFailures()) {
      std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), number, failure.c_str());
      failed = true;
    }
  }
  return failed ? kFinding : kOk;
}

// Builds everything a scenario needs around `body`: the data folder, its lock, a clock that
// scripts can set, a stub device and the preferences. It then runs `body` and returns its exit
// code. The order of the steps matters, because the folder must be checked and locked before
// anything opens files in it, and the scenario must be gone before the folder is saved or removed.
int WithScenario(const Command& command, DateTime now, const std::filesystem::path& scriptDir, bool printEvents,
                 const std::function<int(Scenario&)>& body, const ServiceAddresses& services) {
  std::error_code ec;
  // Without a chosen folder the run gets a new one under the temporary folder. The random number
  // in its name keeps runs at the same time apart, and no saved progress from earlier runs leaks
  // in.
  const bool freshData = !AppPaths::DataDirChosen();
  const std::filesystem::path dataDir =
      freshData ? std::filesystem::temp_directory_path() / ("onestroke-sim-" + std::to_string(std::random_device{}()))
                : AppPaths::DataDir();
  std::filesystem::create_directories(dataDir, ec);
  // The result is judged by whether a folder is there, because create_directories also reports
  // false, without an error, for one that already exists. With no error code to explain the
  // trouble, the path must be something other than a folder.
  if (!std::filesystem::is_directory(dataDir))
    return UsageError(command, "cannot use " + dataDir.string() + " as the data folder" +
                                   (ec ? ": " + ec.message() : std::string(": it is not a folder")));
  // A chosen folder may be the player's: not while the game runs on it.
  const FolderLock dataLock(dataDir);
  // Only a folder in use stops the run; any other state of the lock lets it go on. The lock object
  // lives until this function returns, so it covers the whole run, including the save at the end.
  if (dataLock.state() == FolderLock::State::Busy) {
    std::fprintf(stderr, "the game is running with the data folder %s: close it first\n", dataDir.c_str());
    return kFinding;
  }
  // Set only after the lock check, and before the preferences and the scenario are created, so
  // that both work in this folder.
  AppPaths::SetDataDir(dataDir);
  auto clock = std::make_unique<FixedClock>(now);
  // Kept because ownership of the clock moves into the runtime on the next line, while the
  // scenario still needs it to change the date. The reference stays valid since `runtime` outlives
  // the scenario in the inner block.
  FixedClock& clockRef = *clock;
  RuntimeScope runtime(std::make_unique<Preferences>(dataDir / "prefs.json"), std::move(clock),
                       std::make_unique<StubDevice>());
  Log::SetMinimumLevel(LogLevel::Error);

  int exitCode = kOk;
  {
    // The inner block destroys the scenario before the preferences are saved and a temporary
    // folder is removed, so nothing it still does while closing comes too late or touches a folder
    // that is gone.
    Scenario scenario(
        AppPaths::ContentDir(), clockRef, scriptDir,
        [printEvents](const std::string& line) {
          // A caller that passes false runs the same scenario silently and works with the Scenario
          // object alone.
          if (!printEvents) return;
          std::printf("%s\n", line.c_str());
          // Flushed line by line, so that a program reading through a pipe gets each event at once
          // and the lines keep their place among the messages on the error stream.
          std::fflush(stdout);
        },
        services);
    exitCode = body(scenario);
  }
  // Also runs after a script that stopped on a bad line, since that comes back as an exit code: a
  // chosen folder keeps what was done up to there.
  runtime.prefs().Save();
  // Only the folder made for this run is removed; a chosen one stays with its new contents.
  if (freshData) std::filesystem::remove_all(dataDir);
  return exitCode;
}

namespace {

// Checks everything given on the command line before any scenario exists: addresses, options, the
// script file and the dates. A mistake there returns a usage error without creating a data folder.
int Run(Args& args) {
  const Command self{"sim", "", kSimUsage, nullptr};
  auto today = args.Option("today");
  auto startAt = args.Option("now");
  ServiceAddresses services;
  for (const char* name : {"config-url", "version-host"}) {
    auto value = args.Option(name);
    if (!value) continue;
    // An empty text means that the address was accepted; otherwise it holds the reason, which is
    // shown as it is.
    if (std::string problem = services.SetOption(name, *value); !problem.empty()) return UsageError(self, problem);
  }
  if (auto problem = args.OptionProblem()) return UsageError(self, *problem);
  // Exactly one: no script and two scripts are both refused.
  if (args.Positional().size() != 1) return UsageError(self, "give one script file");
  const std::string scriptPath = args.Positional()[0];
  std::error_code ec;
  // Asked separately so that a folder gets a plain message of its own. A path that does not exist
  // is no folder either and falls through to the read below, which reports it.
  if (std::filesystem::is_directory(scriptPath, ec)) return UsageError(self, scriptPath + " is a folder, not a script");
  // The whole script is read up front, within a size limit, and run from memory. Changing the file
  // during a run has no effect on that run.
  const FileRead read = ReadFileChecked(scriptPath, kMaxScriptFileBytes);
  if (read.state != FileRead::State::Read)
    return UsageError(self, "cannot read " + scriptPath + (read.error.empty() ? "" : ": " + read.error));
  std::istringstream script(read.bytes);

  // A fixed default and not the real clock, so a script run without date options sees the same day
  // each time.
  DateTime now = DateTime::Of(2026, 6, 15, 12, 0, 0);
  if (today) {
    // The time is added to the text before parsing: 2026-03-01 becomes 2026-03-01T12:00:00. Noon
    // matches what the script's own `today` command sets.
    auto day = DateTime::ParseIso(*today + "T12:00:00");
    if (!day) return UsageError(self, "--today must be a date YYYY-MM-DD");
    now = *day;
  }
  // Comes after --today, so with both options given this one decides. The other must still be a
  // valid date.
  if (startAt) {
    // 16 is the length of YYYY-MM-DDTHH:MM. The check refuses a bare date or a time with seconds
    // before ":00" is added, while 2026-03-01T09:30 becomes 2026-03-01T09:30:00.
    auto moment = startAt->size() == 16 ? DateTime::ParseIso(*startAt + ":00") : std::nullopt;
    if (!moment) return UsageError(self, "--now must be a local date and time YYYY-MM-DDTHH:MM");
    now = *moment;
  }
  // Level files named in the script are looked up from here. A script given by its bare name has
  // an empty parent path, so its files are then relative to the current folder.
  const std::filesystem::path scriptDir = std::filesystem::path(scriptPath).parent_path();
  // The lambda refers to local variables, which is fine because WithScenario calls it before
  // returning and does not keep it.
  return WithScenario(self, now, scriptDir, true, [&](Scenario& scenario) {
    return RunScriptLines(scenario, script, scriptPath);
  }, services);
}

}  // namespace

// A help request is answered before any option is checked, so it works along with wrong options
// and without a script, and counts as success.
int RunSimGroup(std::vector<std::string> words) {
  Args args(std::move(words));
  if (args.HelpAsked()) {
    std::printf("%s\n", kSimUsage);
    return kOk;
  }
  return Run(args);
}

}  // namespace onestroke::tool
