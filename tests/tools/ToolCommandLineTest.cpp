// onestroke-tool's shared command line: option errors name the problem, data commands print JSON.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "platform/core/Files.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

using test::Quoted;

// Runs onestroke-tool as a separate process for each case and judges it by its exit code, its
// output and the files it leaves. Code 2 goes with usage errors and refused script lines, 1 with
// data that cannot be read or a data folder in use, and 0 with success. Tests with a table of
// cases reuse one err.txt: the shell's redirection empties it at the start of each run, so it must
// be read before the next one.
TEST(ToolCommandLine, OptionErrorsAreUsageErrorsNamingTheOption) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  // An option that follows another is not taken as its value, so "--key --in-place" reports --key
  // as missing one. "--seed -1" does take -1 and then rejects it, with other words than for
  // 99999999999999999999, which is above the 64-bit limit of 18446744073709551615.
  const Case cases[] = {
      {"texts show play.levelCounter --language", "usage error: --language needs a value"},
      {"levels info --pack", "usage error: --pack needs a value"},
      {"levels scramble --key --in-place x.json", "usage error: --key needs a value"},
      {"sim x.sim --today --data-dir y", "usage error: --today needs a value"},
      {"levels info --bogus x.json", "usage error: unknown option --bogus"},
      {"levels generate --out x --seed -1", "usage error: --seed must be a whole number"},
      {"art generate --out x --seed 99999999999999999999", "usage error: --seed needs a whole number"},
      {"render-demo x.png --size 100x200junk", "usage error: --size needs WIDTHxHEIGHT"},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    const auto run = test::RunTool(c.arguments, dir / "err.txt");
    EXPECT_EQ(run.exitCode, 2) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    // rfind with position 0 can match only at the very start, so 0 means that the error output
    // begins with the message; further text may follow it.
    EXPECT_EQ(test::ReadText(dir / "err.txt").rfind(c.message, 0), 0u)
        << c.arguments << ": " << test::ReadText(dir / "err.txt");
  }
}

TEST(ToolCommandLine, SimRefusesAFolderItCannotUseOrRun) {
  test::TempDir dir;
  std::ofstream(dir / "a.sim") << "state\n";
  // A regular file stands where a folder is asked for. It also makes "file/below" impossible to
  // create, since a file cannot have children.
  std::ofstream(dir / "file") << "not a folder";
  const std::string script = Quoted(dir / "a.sim");
  // The expected messages hold the temporary folder's path, which differs from run to run, so they
  // are built as strings here.
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"sim " + Quoted(dir.path()), "usage error: " + dir.path().string() + " is a folder, not a script"},
      {"sim " + script + " --data-dir " + Quoted(dir / "file"),
       "usage error: cannot use " + (dir / "file").string() + " as the data folder"},
      {"sim " + script + " --data-dir " + Quoted(dir / "file/below"),
       "usage error: cannot use " + (dir / "file/below").string() + " as the data folder"},
      {"sim " + script + " --data-dir", "usage error: --data-dir needs a value"},
      {"sim " + script + " --content", "usage error: --content needs a value"},
      {"sim /dev/zero", "usage error: cannot read /dev/zero: not a regular file"},
      {"capture screen --out " + Quoted(dir / "s.png") + " /dev/zero", "usage error: cannot read /dev/zero: not a regular file"},
  };
  // /dev/zero never reaches an end, so the tool has to refuse it by its file type; reading it
  // whole would hang the test.
  for (const auto& c : cases) {
    const auto run = test::RunTool(c.arguments, dir / "err.txt");
    EXPECT_EQ(run.exitCode, 2) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    EXPECT_EQ(test::ReadText(dir / "err.txt").rfind(c.message, 0), 0u)
        << c.arguments << ": " << test::ReadText(dir / "err.txt");
  }
}

TEST(ToolCommandLine, ScrambleRefusesAFileThatIsNotJson) {
  test::TempDir dir;
  // The text opens like an object, but the bare word oops is no JSON value, so parsing fails
  // partway.
  std::ofstream(dir / "bad.json") << "{\"hinh\": oops}";
  const auto run = test::RunTool("levels scramble " + Quoted(dir / "bad.json") + " " + Quoted(dir / "out.txt"),
                                 dir / "err.txt");
  // The command line itself is fine and only the file's content is bad, hence 1 and not the 2 of a
  // usage error.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(test::ReadText(dir / "err.txt"), (dir / "bad.json").string() + ": not valid JSON\n");
  // A failed run must not leave an output file that could pass for a result.
  EXPECT_FALSE(std::filesystem::exists(dir / "out.txt"));
}

TEST(ToolCommandLine, ShortHelpPrintsTheCommandsUsage) {
  for (const std::string command : {"levels info", "save dump", "texts show", "art sheet", "render-demo", "sim"}) {
    const auto run = test::RunTool(command + " -h");
    EXPECT_EQ(run.exitCode, 0) << command;
    EXPECT_EQ(run.out.rfind("onestroke-tool " + command, 0), 0u) << command << ": " << run.out;
  }
}

TEST(ToolCommandLine, VersionIsTheBuildsVersion) {
  const auto run = test::RunTool("--version");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, std::string("onestroke-tool ") + build::kVersion + "\n");
}

TEST(ToolCommandLine, SimWithABadDateLeavesNoDataFolderBehind) {
  test::TempDir scratch;
  test::TempDir dir;
  std::ofstream(dir / "a.sim") << "state\n";
  const char* oldTmp = std::getenv("TMPDIR");
  // setenv may invalidate the pointer from getenv, so the text is copied first. Afterwards oldTmp
  // only tells whether the variable was set.
  const std::string savedTmp = oldTmp ? oldTmp : "";
  ::setenv("TMPDIR", scratch.path().c_str(), 1);
  // Month 13 does not exist. The script is valid, so the date alone causes the refusal.
  const auto run = test::RunTool("sim " + Quoted(dir / "a.sim") + " --today 2024-13-01");
  // A variable that was not set is removed again, because an empty TMPDIR is not the same as none.
  oldTmp ? ::setenv("TMPDIR", savedTmp.c_str(), 1) : ::unsetenv("TMPDIR");
  EXPECT_EQ(run.exitCode, 2);
  // Both folders of this test were made before TMPDIR changed, so anything found in scratch would
  // come from the tool.
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

TEST(ToolCommandLine, DataCommandsPrintJson) {
  test::TempDir dir;
  const auto odd = dir / "a \"b\" \\c";  // a folder name JSON must escape
  const auto shown = test::RunTool("texts show play.levelCounter --language Vietnamese");
  // Stops before the parse, which throws on text that is not JSON.
  ASSERT_EQ(shown.exitCode, 0);
  // Comparing parsed values leaves key order and spacing free. The placeholders {0} and {1} are
  // expected unfilled.
  EXPECT_EQ(nlohmann::json::parse(shown.out),
            nlohmann::json({{"key", "play.levelCounter"}, {"language", "Vietnamese"}, {"text", "{0}/{1}"}}));

  const auto audio = test::RunTool("audio generate --out " + Quoted(odd / "audio"));
  ASSERT_EQ(audio.exitCode, 0);
  const auto sounds = nlohmann::json::parse(audio.out);
  // The path matches after parsing only if its quotes and backslash were escaped correctly in the
  // output.
  EXPECT_EQ(sounds["out"], (odd / "audio").string());
  // Must hold before element 0 is read below.
  ASSERT_FALSE(sounds["sounds"].empty());
  EXPECT_TRUE(std::filesystem::exists(sounds["sounds"][0]["file"].get<std::string>()));

  const auto art = test::RunTool("art generate --out " + Quoted(odd / "art"));
  ASSERT_EQ(art.exitCode, 0);
  EXPECT_EQ(nlohmann::json::parse(art.out)["out"], (odd / "art").string());

  const auto sheet = test::RunTool("art sheet " + Quoted(odd / "sheet.png"));
  ASSERT_EQ(sheet.exitCode, 0);
  EXPECT_EQ(nlohmann::json::parse(sheet.out)["file"], (odd / "sheet.png").string());

  const auto packs = test::RunTool("levels generate --out " + Quoted(odd / "packs"));
  ASSERT_EQ(packs.exitCode, 0);
  EXPECT_EQ(nlohmann::json::parse(packs.out)["out"], (odd / "packs").string());
}

TEST(ToolCommandLine, WhileTheGameHoldsTheDataFolderOnlyReadingToolsRun) {
  test::TempDir data, elsewhere;
  std::ofstream(elsewhere / "a.sim") << "state\n";
  std::ofstream(data / "prefs.json") << R"({"int": {}, "string": {}})";
  // The save is written before the lock is taken, since the same command is expected to fail with
  // 1 once the folder is held.
  ASSERT_EQ(test::RunTool("save convert --to binary " + Quoted(test::FixturesDir() / "../fuzz/corpus/JsonStorage/game-data.json") +
                          " " + Quoted(data / "GameData.dat")).exitCode, 0);
  const std::string before = test::ReadText(data / "GameData.dat");
  // The lock lasts until the end of the test, so each tool process below meets it. Being declared
  // after data, it is released before that folder is deleted.
  const FolderLock game(data.path());  // as the running game holds it
  ASSERT_EQ(game.state(), FolderLock::State::Held);
  // The sim run and the conversion into the folder are refused; dumping the save and listing
  // reminders only read, so they succeed.
  const struct {
    std::string arguments;
    int exitCode;
  } cases[] = {
      {"sim " + Quoted(elsewhere / "a.sim") + " --data-dir " + Quoted(data.path()), 1},
      {"save convert --to binary " + Quoted(test::FixturesDir() / "../fuzz/corpus/JsonStorage/game-data.json") + " " +
           Quoted(data / "GameData.dat"), 1},
      {"save dump " + Quoted(data / "GameData.dat"), 0},
      {"notify list --data-dir " + Quoted(data.path()), 0},
  };
  for (const auto& c : cases) {
    const auto run = test::RunTool(c.arguments, elsewhere / "err.txt");
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << ": " << test::ReadText(elsewhere / "err.txt");
    if (c.exitCode == 1) {
      EXPECT_NE(test::ReadText(elsewhere / "err.txt").find("close it first"), std::string::npos) << c.arguments;
    }
  }
  // The refused commands must leave both files byte for byte as they were.
  EXPECT_EQ(test::ReadText(data / "GameData.dat"), before);
  EXPECT_EQ(test::ReadText(data / "prefs.json"), R"({"int": {}, "string": {}})");
}

TEST(ToolCommandLine, SimRefusesThePlayScreensCommandsWhileTheTutorialIsUp) {
  test::TempDir dir;
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"tutorial\nhint\n", "a.sim:2: 'hint' needs the play screen, and the tutorial is on screen"},
      {"tutorial\nauto\n", "a.sim:2: 'auto' needs the play screen, and the tutorial is on screen"},
      {"tutorial\nalert hello\n", "a.sim:2: 'alert' needs the play screen, and the tutorial is on screen"},
      {"restart\nhint\n", "a.sim:2: 'hint' needs the play screen"},  // a fresh player starts in the tutorial
      {"restart\nauto\n", "a.sim:2: 'auto' needs the play screen"},
      {"set-language Fran\xe7" "ais\n", "a.sim:1: set-language: the text is not valid UTF-8"},
  };
  for (const auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the tool finds the whole script
    // on disk.
    std::ofstream(dir / "a.sim", std::ios::trunc) << c.script;
    const auto run = test::RunSim(dir / "a.sim", dir / "err.txt");
    EXPECT_EQ(run.exitCode, 2) << c.script;
    EXPECT_NE(test::ReadText(dir / "err.txt").find(c.message), std::string::npos)
        << c.script << ": " << test::ReadText(dir / "err.txt");
  }
}

TEST(ToolCommandLine, BadFilesAndEmptyNamesGiveTheirExitCodes) {
  test::TempDir dir;
  const std::string reminder =
      R"({"channels": [], "pending": [{"id": 1, "fireTime": "2026-12-20T09:00:00", "repeatSeconds": REPEAT}]})";
  const auto withRepeat = [&](const char* repeat) {
    std::string text = reminder;
    // Works on a copy of the template, so each call finds REPEAT again; 6 is that word's length.
    // The lambda returns a string by value, not a reference to its local.
    return text.replace(text.find("REPEAT"), 6, repeat);
  };
  const struct {
    std::string notifications;  // the data folder's notifications.json; empty: a folder in its place
    // In turn: a repeat of one day (86400 seconds), a number far beyond any integer type, JSON cut
    // off inside its list, and a folder where the file should be.
    int exitCode;
  } reminders[] = {{withRepeat("86400"), 0}, {withRepeat("1e300"), 1}, {"{\"channels\": [", 1}, {"", 1}};
  for (const auto& c : reminders) {
    // A fresh folder for each case, so no notifications.json is left from the one before.
    test::TempDir data;
    if (c.notifications.empty()) std::filesystem::create_directory(data / "notifications.json");
    else std::ofstream(data / "notifications.json") << c.notifications;
    const auto run = test::RunTool("notify list --data-dir " + Quoted(data.path()));
    EXPECT_EQ(run.exitCode, c.exitCode) << c.notifications << run.out;
  }
  EXPECT_EQ(test::RunTool("save dump /dev/zero", dir / "err.txt").exitCode, 1);
  EXPECT_NE(test::ReadText(dir / "err.txt").find("not a regular file"), std::string::npos);
  std::ofstream(dir / "in.json") << "{}";
  // The quoted empty word reaches the tool as an argument of no length, so an output name is
  // present but empty. The next call names an existing folder as the output.
  EXPECT_EQ(test::RunTool("save convert --to binary " + Quoted(dir / "in.json") + " ''").exitCode, 2);
  EXPECT_EQ(test::RunTool("save convert --to binary " + Quoted(dir / "in.json") + " " + Quoted(dir.path())).exitCode, 2);
}

}  // namespace
}  // namespace onestroke
