// Level thumbnails: made at the size asked, the same figure at every size, kept within a budget.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/HeadlessRunner.h"
#include "platform/sdl/SdlSnapshotCamera.h"
#include "puzzle/level/LevelFile.h"
#include "screens/levels/LevelThumbnailMaker.h"

namespace onestroke {
namespace {

// A square with one diagonal: a figure whose lines and dots reach every side of the picture.
constexpr const char* kLevel = R"({"hinh":{"height":260,"width":260},
  "canh":[{"id":1,"from":"a","to":"b"},{"id":2,"from":"b","to":"c"},{"id":3,"from":"c","to":"d"},
          {"id":4,"from":"d","to":"a"},{"id":5,"from":"a","to":"c"}],
  "dinh":[{"id":"a","x":0,"y":0},{"id":"b","x":260,"y":0},{"id":"c","x":260,"y":260},{"id":"d","x":0,"y":260}]})";

struct ThumbnailFixture : ::testing::Test {
  HeadlessRunner runner;
  LevelThumbnailCache cache;
  LevelThumbnailMaker* maker = nullptr;
  LevelPtr level;
  void SetUp() override {
    runner.engine().RegisterScene(0, [this](Scene& scene) {
      maker = scene.Root().CreateChild("Thumbnails")->AddComponent<LevelThumbnailMaker>();
      maker->camera = std::make_shared<sdl::SdlSnapshotCamera>();
      maker->cache = &cache;
    });
    runner.engine().LoadScene(0);
    runner.Step();
    auto read = ReadLevelText(kLevel, "p", "1");
    ASSERT_TRUE(read.level) << read.error;
    level = read.level;
  }
};

// Coverage (alpha) of `image` averaged over `factor` x `factor` blocks.
std::vector<int> BoxAlpha(const Image& image, int factor) {
  const int w = image.width / factor, h = image.height / factor;
  std::vector<int> out(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sum = 0;
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx)
          sum += image.pixels[(static_cast<size_t>(y * factor + dy) * image.width + (x * factor + dx)) * 4 + 3];
      out[static_cast<size_t>(y) * w + x] = sum / (factor * factor);
    }
  return out;
}

TEST_F(ThumbnailFixture, AThumbnailMadeAtTheTilesSizeDrawsTheSameFigureAsALargerOne) {
  const Sprite large = maker->Thumbnail(level, 192);
  const Sprite tile = maker->Thumbnail(level, 96);
  ASSERT_TRUE(large.image && tile.image);
  EXPECT_EQ(large.image->width, 192);
  EXPECT_EQ(tile.image->width, 96);
  EXPECT_EQ(tile.image->height, 96);
  const std::vector<int> reduced = BoxAlpha(*large.image, 2), direct = BoxAlpha(*tile.image, 1);
  ASSERT_EQ(reduced.size(), direct.size());
  long difference = 0, covered = 0, coveredBoth = 0;
  for (size_t i = 0; i < direct.size(); ++i) {
    difference += std::abs(reduced[i] - direct[i]);
    covered += direct[i] > 128;
    coveredBoth += direct[i] > 128 && reduced[i] > 64;
  }
  EXPECT_GT(covered, 500);  // lines and dots, not an empty picture
  EXPECT_GT(coveredBoth, covered * 95 / 100);  // drawn where the large one is drawn
  EXPECT_LT(difference / static_cast<long>(direct.size()), 12);  // mean alpha difference, of 255
  // Each size is kept on its own and asked again without being made again.
  EXPECT_EQ(cache.Count(), 2u);
  EXPECT_EQ(maker->Thumbnail(level, 96).image, tile.image);
}

TEST_F(ThumbnailFixture, SizesOutsideTheBoundsAreMadeAtTheNearestBound) {
  EXPECT_EQ(maker->Thumbnail(level, 0).image->width, LevelThumbnailMaker::kMinSizePixels);
  EXPECT_EQ(maker->Thumbnail(level, 100000).image->width, LevelThumbnailMaker::kMaxSizePixels);
}

// A picture counts twice (its pixels and its texture): four 1 MB pictures fill the 8 MB budget.
TEST(LevelThumbnailCacheTest, ThePicturesLeastRecentlyAskedGoFirstBeyondTheBudget) {
  LevelThumbnailCache cache;
  const auto megabyte = [] { return Sprite::FromImage(Image(512, 512)); };
  for (const char* key : {"a", "b", "c", "d"}) cache.Add(key, megabyte());
  EXPECT_EQ(cache.Bytes(), LevelThumbnailCache::kBudgetBytes);
  ASSERT_NE(cache.Find("a"), nullptr);  // now the most recently asked
  cache.Add("e", megabyte());
  EXPECT_EQ(cache.Count(), 4u);
  EXPECT_EQ(cache.Find("b"), nullptr);
  for (const char* kept : {"a", "c", "d", "e"}) EXPECT_NE(cache.Find(kept), nullptr) << kept;
}

}  // namespace
}  // namespace onestroke
