// The shipped packs, read by the game's loader and checked by the level tool, and the tool's commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "puzzle/level/ContentPacks.h"
#include "puzzle/level/LevelGenerator.h"
#include "puzzle/level/MyDecodeData.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

namespace fs = std::filesystem;

using test::Quoted;
using test::RunTool;

// Holds the shipped level packs and the level tool to what the game needs of them. Some checks
// load the content folder with LoadContentPacks and measure what comes out; others run the tool
// through RunTool and judge its exit code and printed JSON. GenerateContentPacks ties the two
// together: its files for seed one must equal the shipped ones, and its files for seed 7 must
// equal what the tool writes. The tool's own tests work in a temporary folder, so the shipped
// content is read and not changed.
TEST(ShippedContent, LoadsIntoTheTwoGroupsAndTheTutorial) {
  const auto content = LoadContentPacks(test::ContentDir());
  const auto& normal = content.normal.Packs();
  ASSERT_GE(normal.size(), 12u);
  int levels = 0;
  for (size_t i = 0; i < normal.size(); ++i) {
    levels += normal[i]->CountLevels();
    // Order matters here: the flag must be false for the pack at index 0 and true for those after
    // it.
    EXPECT_EQ(normal[i]->isNeedDonePreviousPack(), i > 0) << normal[i]->GetId();
  }
  EXPECT_GE(levels, 1500);
  ASSERT_EQ(content.daily.Packs().size(), 12u);
  // Twelve packs of 31 make 372 daily levels, the 12 * 31 that the solving test below adds to its
  // minimum.
  for (const auto& pack : content.daily.Packs()) EXPECT_EQ(pack->CountLevels(), 31) << pack->GetId();
  // Every pack is named in every language the game ships, so no player meets an English pack name among
  // their own, and no two packs share a name in one language.
  const std::set<Language> shipped{Language::English,    Language::Vietnamese, Language::Japanese, Language::French,
                                   Language::Spanish,    Language::German,     Language::Portuguese, Language::Italian,
                                   Language::Russian,    Language::Indonesian, Language::Korean,
                                   Language::ChineseSimplified, Language::ChineseTraditional};
  // Declared outside both loops so that a daily pack reusing a normal pack's name fails too: the
  // second insert of the same text for a language returns false.
  std::map<Language, std::set<std::string>> names;
  for (const auto* group : {&content.normal, &content.daily})
    for (const auto& pack : group->Packs()) {
      std::set<Language> named;
      for (const auto& entry : pack->packName.data) {
        named.insert(entry.language);
        EXPECT_TRUE(names[entry.language].insert(entry.text).second) << pack->GetId() << ": " << entry.text;
      }
      // Comparing whole sets catches a language too many as well as one left out.
      EXPECT_EQ(named, shipped) << pack->GetId();
    }
  EXPECT_EQ(content.daily.Packs().front()->GetId(), "daily_01");
  // An assertion rather than an expectation, as the next lines dereference the tutorial.
  ASSERT_TRUE(content.tutorial);
  const auto tutorial = content.tutorial->GetLevelData(0);
  ASSERT_TRUE(tutorial);
  // Levels are counted from 0 but named from 1, so the level at index 0 has an id ending in "_1".
  EXPECT_EQ(tutorial->id, content.tutorial->GetId() + "_1");
}

TEST(ShippedContent, FirstPackIsSmallAndLaterPacksGrowToFortyEdges) {
  const auto content = LoadContentPacks(test::ContentDir());
  const auto& packs = content.normal.Packs();
  for (const auto& level : packs.front()->GetAllLevelData()) {
    EXPECT_GE(level->edges.size(), 3u);
    EXPECT_LE(level->edges.size(), 8u);
  }
  size_t most = 0;
  for (const auto& level : packs.back()->GetAllLevelData()) most = std::max(most, level->edges.size());
  // The largest level of the last pack must have exactly 40 edges; smaller ones may stand beside
  // it, but a maximum of 39 or 41 fails.
  EXPECT_EQ(most, 40u);
}

// Each figure is drawn on its own square lattice (spread until its dots read well) at most 8 steps wide
// and 10 high, so it keeps a portrait shape.
TEST(ShippedContent, DotsSitOnALatticeAndFiguresKeepAPortraitShape) {
  const auto content = LoadContentPacks(test::ContentDir());
  for (const auto* group : {&content.normal, &content.daily})
    for (const auto& pack : group->Packs())
      for (const auto& level : pack->GetAllLevelData()) {
        int step = 0;
        // gcd(0, n) is n, so starting from 0 changes nothing and coordinates of 0 are ignored.
        // Dots at 0, 130 and 260 give a step of 130; one more at 195 would bring it down to 65.
        for (const auto& v : level->vertices) step = std::gcd(step, std::gcd(v.x, v.y));
        // Stops the test at a bad step, because the two limits below are multiples of it. At the
        // smallest step, 65, a figure may be 520 wide and 650 high.
        ASSERT_GE(step, 65) << level->id;
        EXPECT_LE(level->graph.width, 8 * step) << level->id;
        EXPECT_LE(level->graph.height, 10 * step) << level->id;
      }
}

TEST(ShippedContent, OneWayAndRepeatedEdgesArriveInTheirOwnPacks) {
  const auto content = LoadContentPacks(test::ContentDir());
  const auto& packs = content.normal.Packs();
  // Gives the fraction of a pack's levels in which at least one edge passes the test. The
  // parameter is a plain function pointer, so the lambdas handed in must capture nothing.
  const auto share = [](const LevelDataObject& pack, bool (*has)(const LevelEdge&)) {
    int with = 0;
    const auto levels = pack.GetAllLevelData();
    for (const auto& level : levels) with += std::any_of(level->edges.begin(), level->edges.end(), has) ? 1 : 0;
    // Without the casts this would be integer division, and 3 levels of 4 would give 0 instead of
    // 0.75. A pack with no levels gives NaN, which fails each comparison below.
    return static_cast<double>(with) / static_cast<double>(levels.size());
  };
  const auto oneWay = [](const LevelEdge& e) { return e.isLock; };
  const auto repeated = [](const LevelEdge& e) { return e.repeat > 1; };
  // Comparing doubles for equality works here, since 0/n and n/n come out as exactly 0 and 1.
  // Indices count from 0: one-way edges are barred from the first two packs and are in every level
  // of the third.
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(share(*packs[i], oneWay), 0.0) << i;
  EXPECT_EQ(share(*packs[2], oneWay), 1.0);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(share(*packs[i], repeated), 0.0) << i;
  EXPECT_EQ(share(*packs[4], repeated), 1.0);
  // Both shares above one half mean that some levels in each of these packs must mix the two kinds
  // of edge.
  for (size_t i = 7; i < packs.size(); ++i) {
    EXPECT_GT(share(*packs[i], oneWay), 0.5) << i;
    EXPECT_GT(share(*packs[i], repeated), 0.5) << i;
  }
}

TEST(ShippedContent, SomePackIsStoredScrambled) {
  const auto content = LoadContentPacks(test::ContentDir());
  int scrambled = 0;
  for (const auto& pack : content.normal.Packs())
    for (const auto& asset : pack->txtLevelAssets)
      if (auto text = ReadFile(asset.path, kMaxContentFileBytes); text && text->front() != '{') ++scrambled;
  EXPECT_GT(scrambled, 0);
}

TEST(ShippedContent, PassesTheToolsValidationAndEveryLevelSolves) {
  const auto validate = RunTool("levels validate " + Quoted(test::ContentDir()));
  EXPECT_EQ(validate.exitCode, 0) << validate.out;
  const auto solve = RunTool("levels solve " + Quoted(test::ContentDir()));
  EXPECT_EQ(solve.exitCode, 0);
  const auto results = nlohmann::json::parse(solve.out);
  // The minimum is 1500 normal levels, 372 daily ones and the tutorial: 1873 in all.
  EXPECT_GE(results.size(), 1500u + 12 * 31 + 1);
  for (const auto& r : results) {
    ASSERT_TRUE(r["solvable"].get<bool>()) << r["file"];
    // Levels are named by their pack, as in the game: "<pack folder>_<file name>".
    const fs::path file = r["file"].get<std::string>();
    // The stem drops the extension, so a level keeps its id whether it is stored as .json or .txt.
    ASSERT_EQ(r["id"], file.parent_path().filename().string() + "_" + file.stem().string());
  }
}

// The comparison is byte for byte, so a change to the generator's output or a pack edited by hand
// fails here until the two agree again.
TEST(ShippedContent, IsWhatTheGeneratorWritesForSeedOne) {
  for (const auto& file : GenerateContentPacks(1)) {
    const auto shipped = ReadFile(test::ContentDir() / "packs" / file.path, kMaxContentFileBytes);
    ASSERT_TRUE(shipped) << file.path << " is not shipped";
    ASSERT_EQ(*shipped, file.text) << file.path << " differs: regenerate the packs";
  }
}

// Edges 1 and 2 leave out "lock" and edge 3 leaves out "repeat", so reading it also exercises the
// defaults. The text has no newline at its end, which the round trip below relies on.
constexpr const char* kToolLevel =
    R"({"hinh":{"height":260,"width":260},"canh":[{"id":1,"from":"a","to":"b","repeat":2},{"id":2,"from":"b","to":"a","repeat":2},)"
    R"({"id":3,"from":"a","to":"c","lock":true}],"dinh":[{"id":"a","x":0,"y":0},{"id":"b","x":260,"y":0},{"id":"c","x":260,"y":260}]})";

TEST(LevelsTool, InfoPrintsTheParsedLevel) {
  test::TempDir dir;
  std::ofstream(dir / "5.json") << kToolLevel;
  const auto run = RunTool("levels info --pack forest " + Quoted(dir / "5.json"));
  ASSERT_EQ(run.exitCode, 0);
  const auto info = nlohmann::json::parse(run.out);
  EXPECT_EQ(info["id"], "forest_5");
  // The centre is worked out from the size, 260 / 2 = 130. The JSON library compares numbers by
  // value, so 130 and 130.0 are equal here.
  EXPECT_EQ(info["graph"], nlohmann::json::parse(R"({"height":260,"width":260,"centerX":130.0,"centerY":130.0})"));
  // The level text gives this edge no repeat; the printed form fills in 1.
  EXPECT_EQ(info["edges"][2], nlohmann::json::parse(R"({"id":3,"from":"a","to":"c","lock":true,"repeat":1})"));
  EXPECT_EQ(info["vertices"].size(), 3u);
  EXPECT_EQ(info["hints"], nlohmann::json::parse("[[0,1],[2,2],[3,2]]"));
  // Without --pack the id takes the prefix "test", not the name of the folder the file lies in.
  EXPECT_EQ(nlohmann::json::parse(RunTool("levels info " + Quoted(dir / "5.json")).out)["id"], "test_5");
}

TEST(LevelsTool, ScrambleRoundTripsAndInfoReadsBothForms) {
  test::TempDir dir;
  std::ofstream(dir / "1.json") << kToolLevel;
  ASSERT_EQ(RunTool("levels scramble " + Quoted(dir / "1.json") + " " + Quoted(dir / "1.txt")).exitCode, 0);
  EXPECT_EQ(MyDecodeData::decrypt(test::ReadText(dir / "1.txt")), kToolLevel);
  // Both files have the stem "1", so even the printed ids agree and the outputs can be compared
  // whole.
  EXPECT_EQ(RunTool("levels info " + Quoted(dir / "1.txt")).out, RunTool("levels info " + Quoted(dir / "1.json")).out);
  // Input that is already scrambled is refused, so a level cannot be scrambled twice by mistake.
  EXPECT_EQ(RunTool("levels scramble " + Quoted(dir / "1.txt") + " " + Quoted(dir / "2.txt")).exitCode, 1);
  // The file was scrambled without --key, so this also pins down which key is the default.
  ASSERT_EQ(RunTool("levels unscramble --key app.onestroke --in-place " + Quoted(dir / "1.txt")).exitCode, 0);
  // Unscrambling ends the file with a newline that the original text did not have.
  EXPECT_EQ(test::ReadText(dir / "1.txt"), std::string(kToolLevel) + "\n");
  ASSERT_EQ(RunTool("levels scramble --key other --in-place " + Quoted(dir / "1.txt")).exitCode, 0);
  EXPECT_EQ(RunTool("levels unscramble --in-place " + Quoted(dir / "1.txt")).exitCode, 1);  // wrong key
}

// The codes tell apart what went wrong: 1 when the content has a problem, 2 when the command line
// does, and 0 for help.
TEST(LevelsTool, ExitCodesForFindingsAndUsage) {
  test::TempDir dir;
  std::ofstream(dir / "bad.json") << R"({"hinh":{"height":0,"width":0},"canh":[{"id":1,"from":"a","to":"b"}],"dinh":[{"id":"a","x":0,"y":0}]})";
  // Both edges are one-way and lead into b. Whichever is drawn first ends at b, and no edge leaves
  // b to reach the other.
  std::ofstream(dir / "stuck.json") << R"({"hinh":{"height":0,"width":260},"canh":[{"id":1,"from":"a","to":"b","lock":true},)"
                                        R"({"id":2,"from":"c","to":"b","lock":true}],"dinh":[{"id":"a","x":0,"y":0},{"id":"b","x":130,"y":0},{"id":"c","x":260,"y":0}]})";
  const auto validate = RunTool("levels validate " + Quoted(dir / "bad.json"));
  EXPECT_EQ(validate.exitCode, 1);
  // The whole output is compared, so the missing dot must be the one finding, although the level
  // also has a width and height of 0.
  EXPECT_EQ(validate.out, (dir / "bad.json").string() + ": edge 1 names no dot \"b\"\n");
  const auto solve = RunTool("levels solve " + Quoted(dir / "stuck.json"));
  EXPECT_EQ(solve.exitCode, 1);
  // One file given by its path yields a single JSON object, where a folder yields an array.
  EXPECT_FALSE(nlohmann::json::parse(solve.out)["solvable"].get<bool>());
  std::ofstream(dir / kPackFile) << "{";  // the folder is now a pack whose pack file is broken
  EXPECT_EQ(RunTool("levels solve " + Quoted(dir.path())).exitCode, 1);
  EXPECT_EQ(RunTool("levels validate").exitCode, 2);
  EXPECT_EQ(RunTool("levels validate --bogus x").exitCode, 2);
  EXPECT_EQ(RunTool("levels generate --out x --seed nine").exitCode, 2);
  EXPECT_EQ(RunTool("levels nonsense").exitCode, 2);
  for (const char* command : {"info", "validate", "solve", "scramble", "unscramble", "generate"})
    EXPECT_EQ(RunTool(std::string("levels ") + command + " --help").exitCode, 0) << command;
}

TEST(LevelsTool, GenerateWritesTheGeneratorsFilesForTheSeed) {
  test::TempDir dir;
  ASSERT_EQ(RunTool("levels generate --seed 7 --out " + Quoted(dir.path())).exitCode, 0);
  EXPECT_EQ(RunTool("levels validate " + Quoted(dir.path())).exitCode, 0);
  // The test calls the generator itself and compares with what the tool wrote, so the same seed
  // must give the same bytes on both sides. Paths are relative to the output folder, with no
  // "packs" folder between.
  const auto files = GenerateContentPacks(7);
  EXPECT_GT(files.size(), 1500u);
  for (const auto& file : files) ASSERT_EQ(test::ReadText(dir / file.path), file.text) << file.path;
}

}  // namespace
}  // namespace onestroke
