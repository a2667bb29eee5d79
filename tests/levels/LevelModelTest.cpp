// The level model: level lists, ids, names, thumbnails, hint segments, centres, lazy shared parsing.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "puzzle/level/LevelDataObject.h"
#include "puzzle/level/LevelFile.h"
#include "support/TestSupport.h"
#include "widgets/localization/CurrentLanguage.h"

namespace onestroke {
namespace {

// Checks the level model from the list text up to a whole pack. List parsing, hint ranges and the
// centre are tested on bare values, while the pack tests feed a small two-edge level, as text or
// as a file, through the pack's getters. Levels are parsed only when first asked for and then
// shared, so the order of calls matters: a log capture or a level file has to be in place before
// the first getter runs.
constexpr const char* kLockedLevel =
    R"({"hinh":{"height":260,"width":260},"canh":[{"id":1,"from":"a","to":"b"},{"id":2,"from":"b","to":"c","lock":true}],)"
    R"("dinh":[{"id":"a","x":0,"y":0},{"id":"b","x":260,"y":0},{"id":"c","x":260,"y":260}]})";

std::vector<std::string> Ids(const std::vector<LevelInfo>& list) {
  std::vector<std::string> ids;
  for (const auto& info : list) ids.push_back(info.id);
  return ids;
}

// A one-character piece such as "x" is dropped like an empty one, so a trailing comma adds no
// entry. Whitespace is stripped only around the whole text.
TEST(LevelList, SplitsAtCommasAndDropsShortPieces) {
  const struct {
    const char* text;
    std::vector<std::string> ids;
  } cases[] = {
      {"p_1,p_2,p_3,", {"p_1", "p_2", "p_3"}},
      {"p_1,,p_2", {"p_1", "p_2"}},
      {"p_1,x,p_2", {"p_1", "p_2"}},
      {"  p_1,p_2 \n", {"p_1", "p_2"}},
      {"p_1, p_2", {"p_1", " p_2"}},  // pieces are not trimmed
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Ids(ParseLevelsInfo(c.text)), c.ids) << c.text;
}

// Both ends are inclusive. The first range ends at n / 2, each later one starts just after the one
// before, and the last ends at n - 1: 10 gives 0-5, 6-8, 9-9. In short solutions a range can be
// empty (start after end, as 6-5 for n = 6) or lie past the last edge (1-1 for n = 1).
TEST(HintSegments, SplitTheSolutionInThree) {
  const struct {
    int n;
    std::vector<HintSegment> segments;
  } cases[] = {
      {1, {{0, 0}, {1, 1}, {2, 0}}},    {2, {{0, 1}, {2, 2}, {3, 1}}},   {6, {{0, 3}, {4, 5}, {6, 5}}},
      {7, {{0, 3}, {4, 5}, {6, 6}}},    {10, {{0, 5}, {6, 8}, {9, 9}}}, {20, {{0, 10}, {11, 15}, {16, 19}}},
  };
  for (const auto& c : cases) EXPECT_EQ(HintSegmentsOf(c.n), c.segments) << "n = " << c.n;
}

TEST(LevelData, HintStepsStartUnusedAgainAfterReset) {
  LevelData level;
  // The hint ranges follow from the edge count: ten edges make step 1 cover 6 to 8.
  level.edges.resize(10);
  level.ResetUseHintTime();
  for (int step = 0; step < 3; ++step) level.SetUsedHintTime(step);
  EXPECT_TRUE(level.isUsedHintTime(2));
  EXPECT_EQ(level.startEndOfHintTimeUse(1), (HintSegment{6, 8}));
  level.ResetUseHintTime();
  for (int step = 0; step < 3; ++step) EXPECT_FALSE(level.isUsedHintTime(step));
  // A step outside the three reads as unused.
  EXPECT_FALSE(level.isUsedHintTime(7));
}

TEST(LevelData, CentreIsSmallestCoordinatePlusHalfSizeTruncated) {
  LevelData level;
  level.vertices = {{"a", 30, 50}, {"b", 285, -11}};
  level.graph.width = 255;
  level.graph.height = 61;
  level.calculateCenterGraph();
  // 30 + 255 / 2 is 157.5, cut to 157. The smallest x and the smallest y come from different dots.
  EXPECT_EQ(level.graph.centerX, 157.0f);
  EXPECT_EQ(level.graph.centerY, 19.0f);  // -11 + 30
}

// Files are named from "1", so the ids in `list` should end in the same numbers. The empty path
// marks a level held as text.
LevelDataObject PackOf(std::vector<std::string> texts, std::string list) {
  LevelDataObject pack;
  pack.originalId = "pack";
  pack.txtLevelsInfo = std::move(list);
  for (size_t i = 0; i < texts.size(); ++i) pack.txtLevelAssets.push_back({std::to_string(i + 1), texts[i], {}});
  return pack;
}

TEST(LevelDataObject, ParsesEachLevelOnceAndSharesIt) {
  const auto pack = PackOf({kLockedLevel, kLockedLevel, kLockedLevel}, "pack_1,pack_2,pack_3,");
  const auto first = pack.GetLevelData(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id, "pack_2");
  EXPECT_EQ(first->packIdOfLevel, "pack");
  first->SetUsedHintTime(0);
  // Compares pointers: a second call has to return the same object, or hint marks set through one
  // getter would be lost to the others.
  EXPECT_EQ(pack.GetLevelData(1), first);
  EXPECT_EQ(pack.GetLevelById("pack_2"), first);
  EXPECT_TRUE(pack.GetAllLevelData()[1]->isUsedHintTime(0));
  EXPECT_EQ(pack.GetLevelById("pack_9"), nullptr);
  EXPECT_EQ(pack.indexLevel("pack_3"), 2);
  // An unknown id gives 0, the same as the first level; only GetLevelById tells the two apart.
  EXPECT_EQ(pack.indexLevel("pack_9"), 0);
  EXPECT_EQ(pack.IndexOfLevelData(*first), 1);
  EXPECT_EQ(pack.GetLevelName(*pack.GetLevelData(0)), "1)");
  EXPECT_EQ(pack.GetLevelName(*pack.GetLevelData(2)), "3)");
  EXPECT_EQ(pack.GetLevelData(3), nullptr);
  EXPECT_EQ(pack.CountLevels(), 3);
}

// Without an original id, the pack's id is "_" plus its name in the selected language, so it
// changes with the language until originalId is set.
TEST(LevelDataObject, IdFromTheDisplayNameWhenThereIsNoOriginalId) {
  test::TestRuntime runtime;
  CurrentLanguage::SetSelectedLanguage(Language::Vietnamese);
  LevelDataObject pack;
  pack.packName.data = {{Language::English, "Forest"}, {Language::Vietnamese, "Rừng"}};
  pack.txtLevelsInfo = "_Rừng_12";
  pack.txtLevelAssets = {{"12", kLockedLevel, {}}};
  EXPECT_EQ(pack.GetId(), "_Rừng");
  EXPECT_EQ(pack.GetId(Language::English), "_Forest");
  EXPECT_EQ(pack.GetPackName(), "Rừng");
  ASSERT_TRUE(pack.GetLevelData(0));
  EXPECT_EQ(pack.GetLevelData(0)->id, "_Rừng_12");
  pack.originalId = "forest";
  EXPECT_EQ(pack.GetId(), "forest");
}

TEST(LevelDataObject, ThumbnailsByModulo) {
  auto pack = PackOf({}, "p_0,p_1,p_2,p_3,p_4,p_5,p_6");
  EXPECT_EQ(pack.LevelSnapshotImg("p_6"), nullptr);
  EXPECT_EQ(pack.thumbnailPack(), nullptr);
  pack.snapshotLevels = {"t0.png", "t1.png", "t2.png", "t3.png"};
  // Index 6 with four pictures gives 6 % 4 = 2. An absent id counts as index 0.
  EXPECT_EQ(*pack.LevelSnapshotImg("p_6"), "t2.png");
  EXPECT_EQ(*pack.LevelSnapshotImg("p_3"), "t3.png");
  EXPECT_EQ(*pack.LevelSnapshotImg("absent"), "t0.png");
  EXPECT_EQ(*pack.thumbnailPack(), "t0.png");
}

TEST(LevelDataObject, MalformedFileIsLoggedOnceAndLeftOut) {
  const auto pack = PackOf({kLockedLevel, "{\"hinh\":{\"height\":1,\"width\":1},\"dinh\":[]}", kLockedLevel}, "pack_1,pack_2,pack_3");
  LogCapture log;
  EXPECT_EQ(pack.GetLevelData(1), nullptr);
  // The failure is remembered: asking again neither parses nor logs a second time.
  EXPECT_EQ(pack.GetLevelData(1), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "pack \"pack\", file \"2\": missing \"canh\""));
  const auto all = pack.GetAllLevelData();
  ASSERT_EQ(all.size(), 2u);
  // Leaving out the bad level shifts the later ones, so positions here differ from GetLevelData's:
  // "pack_3" is at 1, not 2.
  EXPECT_EQ(all[1]->id, "pack_3");
}

TEST(LevelDataObject, ReadsLevelFilesFromDiskOnFirstUse) {
  test::TempDir dir;
  LevelDataObject pack = PackOf({}, "pack_7");
  pack.txtLevelAssets = {{"7", {}, dir / "7.json"}};
  // Written only after the pack has its path, so reading any earlier than the first GetLevelData
  // would find no file.
  std::ofstream(dir / "7.json") << kLockedLevel;
  ASSERT_TRUE(pack.GetLevelData(0));
  EXPECT_EQ(pack.GetLevelData(0)->edges.size(), 2u);
}

}  // namespace
}  // namespace onestroke
