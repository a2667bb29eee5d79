// onestroke-tool save: dump and convert on real files, as support runs them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ProgressTestSupport.h"
#include "progress/storage/DataDictBinary.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

test::ToolRun Tool(const std::string& arguments) { return test::RunTool("save " + arguments); }

class SaveToolTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  test::TempDir dir;
};

TEST_F(SaveToolTest, ConvertsBothWaysLosslesslyAndDumpsEither) {
  DataDict d;
  d.SetData("hintCount", int32_t{4});
  d.SetData("lastTimeShowInterstitial", 4.0f);
  d.SetData("ScoreDictionary", std::make_shared<IntMap>(IntMap{{"pack1_1", 1}}));
  const std::string binary = EncodeBinary(d);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // tool opens it.
  std::ofstream(Path("GameData.dat"), std::ios::binary) << binary;

  test::ToolRun toJson = Tool("convert --to json " + Path("GameData.dat") + " " + Path("GameData.json"));
  ASSERT_EQ(toJson.exitCode, 0) << toJson.out;
  EXPECT_EQ(nlohmann::json::parse(toJson.out)["keys"], 3);
  ASSERT_EQ(Tool("convert --to binary " + Path("GameData.json") + " " + Path("back.dat")).exitCode, 0);
  // Comparing bytes also catches a changed type or key order, which comparing values could miss.
  EXPECT_EQ(test::ReadText(dir / "back.dat"), binary);

  for (const char* name : {"GameData.dat", "GameData.json"}) {
    test::ToolRun dump = Tool("dump " + Path(name));
    ASSERT_EQ(dump.exitCode, 0) << name;
    const auto json = nlohmann::json::parse(dump.out);
    // Each value is wrapped in its type name, because the JSON library treats 4 and 4.0 as equal
    // and only the tag tells int from float.
    EXPECT_EQ(json["values"]["hintCount"], nlohmann::json({{"int", 4}})) << name;
    EXPECT_EQ(json["values"]["lastTimeShowInterstitial"], nlohmann::json({{"float", 4.0}})) << name;
  }
}

TEST_F(SaveToolTest, DumpsAnyDotNetGraph) {
  test::ToolRun dump = Tool("dump " + (test::FixturesDir() / "nrbf/tvarney_game_data.dat").string());
  ASSERT_EQ(dump.exitCode, 0);
  const auto json = nlohmann::json::parse(dump.out);
  EXPECT_EQ(json["root"]["$class"], "TestData.GameData");
  // A general graph is shown with plain values, without the type tags of a save dictionary.
  EXPECT_EQ(json["root"]["map"]["width"], 10);
  EXPECT_EQ(json["root"]["entities"]["_size"], 2);
}

TEST_F(SaveToolTest, ReportsDamageAndBadUsage) {
  // The stream breaks off right after a record type, before the record's id.
  std::ofstream(Path("bad.dat"), std::ios::binary) << test::Hex("00 01000000 FFFFFFFF 01000000 00000000 06");
  std::ofstream(Path("bad.json")) << "{\"format\":";
  EXPECT_EQ(Tool("dump " + Path("bad.dat")).exitCode, 1);
  EXPECT_EQ(Tool("dump " + Path("bad.json")).exitCode, 1);
  EXPECT_EQ(Tool("convert --to json " + Path("bad.dat") + " " + Path("out.json")).exitCode, 1);
  // A failed conversion must not leave an output file that could pass for a good one.
  EXPECT_FALSE(std::filesystem::exists(dir / "out.json"));
  // The input is damaged as well, so code 2 shows that the bad format name takes precedence.
  EXPECT_EQ(Tool("convert --to xml " + Path("bad.dat") + " " + Path("out")).exitCode, 2);
  EXPECT_EQ(Tool("dump").exitCode, 2);
  EXPECT_EQ(Tool("dump --help").exitCode, 0);
}

TEST_F(SaveToolTest, ConvertRefusesKeysJsonCannotKeepApart) {
  DataDict d;  // written as U+FFFD, the two keys would become one and a value would be lost
  d.SetData("hint\xFF", int32_t{1});
  d.SetData("hint\xFE", int32_t{2});
  std::ofstream(Path("odd.dat"), std::ios::binary) << EncodeBinary(d);
  // Neither FF nor FE is valid in UTF-8, so JSON cannot hold these keys as they are.
  EXPECT_EQ(Tool("convert --to json " + Path("odd.dat") + " " + Path("odd.json")).exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "odd.json"));
  EXPECT_EQ(Tool("dump " + Path("odd.dat")).exitCode, 0);  // a view may still replace them
}

}  // namespace
}  // namespace onestroke
