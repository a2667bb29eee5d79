// onestroke-tool's shared command line: option errors name the problem, data commands print JSON.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

using test::Quoted;

TEST(ToolCommandLine, OptionErrorsAreUsageErrorsNamingTheOption) {
  struct Case {
    const char* arguments;
    const char* message;
  };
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
    EXPECT_EQ(test::ReadText(dir / "err.txt").rfind(c.message, 0), 0u)
        << c.arguments << ": " << test::ReadText(dir / "err.txt");
  }
}

TEST(ToolCommandLine, SimRefusesAFolderItCannotUseOrRun) {
  test::TempDir dir;
  std::ofstream(dir / "a.sim") << "state\n";
  std::ofstream(dir / "file") << "not a folder";
  const std::string script = Quoted(dir / "a.sim");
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
  };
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
  std::ofstream(dir / "bad.json") << "{\"hinh\": oops}";
  const auto run = test::RunTool("levels scramble " + Quoted(dir / "bad.json") + " " + Quoted(dir / "out.txt"),
                                 dir / "err.txt");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(test::ReadText(dir / "err.txt"), (dir / "bad.json").string() + ": not valid JSON\n");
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
  const std::string savedTmp = oldTmp ? oldTmp : "";
  ::setenv("TMPDIR", scratch.path().c_str(), 1);
  const auto run = test::RunTool("sim " + Quoted(dir / "a.sim") + " --today 2024-13-01");
  oldTmp ? ::setenv("TMPDIR", savedTmp.c_str(), 1) : ::unsetenv("TMPDIR");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

TEST(ToolCommandLine, DataCommandsPrintJson) {
  test::TempDir dir;
  const auto odd = dir / "a \"b\" \\c";  // a folder name JSON must escape
  const auto shown = test::RunTool("texts show play.levelCounter --language Vietnamese");
  ASSERT_EQ(shown.exitCode, 0);
  EXPECT_EQ(nlohmann::json::parse(shown.out),
            nlohmann::json({{"key", "play.levelCounter"}, {"language", "Vietnamese"}, {"text", "{0}/{1}"}}));

  const auto audio = test::RunTool("audio generate --out " + Quoted(odd / "audio"));
  ASSERT_EQ(audio.exitCode, 0);
  const auto sounds = nlohmann::json::parse(audio.out);
  EXPECT_EQ(sounds["out"], (odd / "audio").string());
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

}  // namespace
}  // namespace onestroke
