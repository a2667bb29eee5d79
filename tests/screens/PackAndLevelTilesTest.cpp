// Pack tiles and the unlock rule, the locked-pack message, level tiles and the grid's scroll position.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/HeadlessRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/scores/ILevelScores.h"
#include "puzzle/level/LevelDataObject.h"
#include "screens/levels/CirclePlayAnimation.h"
#include "screens/levels/LevelItemUI.h"
#include "screens/levels/LevelThumbnails.h"
#include "screens/levels/PopupSelectLevel.h"
#include "screens/packs/PackItemUI.h"
#include "screens/packs/PacksColorStore.h"
#include "screens/packs/PopupListPacks.h"
#include "screens/packs/PopupPackLocked.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Checks pack tiles, level tiles and the rules behind them against scores kept in memory. A test
// writes wins, the level being played or won days into the fake store, sets up a tile or popup
// built by hand, and reads the texts, colours and active flags that result. Tiles are built on a
// switched-off entity and bound before their setup call wakes them. They keep a pointer to the
// score store, so a later refresh sees changed scores.
class MemoryScores final : public ILevelScores {
 public:
  // Scores are keyed by level id and the win counts by pack id. The two are separate, so a test
  // can set a pack's count directly without winning any level.
  std::map<std::string, int> scores, passedPerPack;
  std::map<std::string, std::string> playing;
  void SetLevelScore(const std::string& levelId, const std::string& packId, int score) override {
    // A level counts towards its pack when its score first rises above zero. Going from 0 to 1
    // adds one; going from 1 to 3 adds nothing.
    if (scores[levelId] <= 0 && score > 0) ++passedPerPack[packId];
    scores[levelId] = score;
  }
  // An id not seen before reads as 0, because the map's index operator creates the missing entry
  // with a zero.
  int GetLevelScore(const std::string& levelId) override { return scores[levelId]; }
  void SetLevelIsPlaying(const std::string& packId, const std::string& levelId) override { playing[packId] = levelId; }
  std::string LevelIsPlaying(const std::string& packId) override { return playing[packId]; }
  int GetLevelCountPassedOfPack(const std::string& packId) override { return passedPerPack[packId]; }
  std::map<DateTime, bool> days;
  // Being in the map is what marks a day as won, whatever the stored flag, so the setter below
  // adds nothing for a day that was not passed.
  bool isDailyChallengePassed(const DateTime& day) const override { return days.contains(day); }
  void SetIsDailyChallengePassed(const DateTime& day, bool passed) override {
    if (passed) days[day] = true;
  }
  float percentMonthlyPassed(const DateTime&) const override { return 0; }
};

// A pack of `count` listed levels (their files are never read here).
PackPtr Pack(const std::string& id, int count, bool needsPrevious = true) {
  auto pack = std::make_shared<LevelDataObject>();
  pack->originalId = id;
  pack->isNeedPassPreviousPack = needsPrevious;
  // Ids run from 1 and are joined by commas, with none in front: Pack("p", 3) lists "p_1,p_2,p_3".
  // A level's number in its id is thus its place in the pack, which the level tile tests use.
  for (int i = 1; i <= count; ++i) pack->txtLevelsInfo += (i > 1 ? "," : "") + id + "_" + std::to_string(i);
  return pack;
}

// A pack opens when the wins in the previous one reach its size less five. For 30 levels that is
// 25, so 24 stays locked; for 5 or 3 levels the threshold is zero or below, so no win is needed.
TEST(PackUnlock, APackOpensOnceAllButFiveLevelsOfThePreviousPackAreWon) {
  const struct {
    const char* name;
    int previousLevels, previousWon;
    bool needsPrevious, hasPrevious, open;
  } cases[] = {
      {"the first pack", 30, 0, true, false, true},
      {"25 of 30 won", 30, 25, true, true, true},
      {"24 of 30 won", 30, 24, true, true, false},
      {"a previous pack of 5, none won", 5, 0, true, true, true},
      {"a previous pack of 3, none won", 3, 0, true, true, true},
      {"a pack that needs no previous", 30, 0, false, true, true},
  };
  for (const auto& c : cases) {
    MemoryScores scores;
    const PackPtr previous = Pack("prev", c.previousLevels);
    scores.passedPerPack["prev"] = c.previousWon;
    const PackPtr pack = Pack("next", 10, c.needsPrevious);
    // The first pack is passed with no previous pack at all, and a null there means open even
    // though the pack is flagged as needing one.
    EXPECT_EQ(IsPackOpen(*pack, c.hasPrevious ? previous.get() : nullptr, scores), c.open) << c.name;
  }
}

class TilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene's root is caught while the scene is being built, so tests can hang their tiles on
    // it directly.
    runner.engine().RegisterScene(0, [this](Scene& scene) { root = &scene.Root(); });
    runner.engine().LoadScene(0);
    runner.Step();
  }
  HeadlessRunner runner;
  Entity* root = nullptr;
  MemoryScores scores;
};

struct PackTileParts {
  PackItemUI* tile;
  ui::Text* progress;
  ui::Image* lock;
  ui::Image* done;
};

TEST_F(TilesTest, APackTileShowsItsProgressCappedAtItsSizeOrItsLock) {
  auto make = [this] {
    Entity* e = root->CreateChild("Tile");
    e->SetActive(false);  // as in the pool: woken by Setup, once bound
    auto* tile = e->AddComponent<PackItemUI>();
    tile->tvPack = e->CreateChild("Name")->AddComponent<ui::Text>();
    tile->bgItem = e->CreateChild("Background")->AddComponent<ui::Image>();
    tile->imgHeaderItem = e->CreateChild("Header")->AddComponent<ui::Image>();
    tile->tvLevelPassed = e->CreateChild("Progress")->AddComponent<ui::Text>();
    tile->imgLock = e->CreateChild("Lock")->AddComponent<ui::Image>();
    tile->imgPassedPack = e->CreateChild("Done")->AddComponent<ui::Image>();
    tile->levelScoreStore = &scores;
    return tile;
  };
  const PackPtr first = Pack("a", 10), second = Pack("b", 10);
  scores.passedPerPack["a"] = 12;  // two levels were removed from the pack since they were won
  PackItemUI* open = make();
  open->Setup(0, first, nullptr);
  EXPECT_TRUE(open->isPackOpen);
  EXPECT_EQ(open->tvLevelPassed->text, "10/10");
  EXPECT_TRUE(open->imgPassedPack->entity().activeSelf());
  EXPECT_FALSE(open->imgLock->entity().activeSelf());

  scores.passedPerPack["a"] = 4;
  PackItemUI* locked = make();
  locked->Setup(1, second, first);
  EXPECT_FALSE(locked->isPackOpen);
  EXPECT_TRUE(locked->tvLevelPassed->entity().activeSelf());  // its size shows beside the lock
  EXPECT_EQ(locked->tvLevelPassed->text, "0/10");
  EXPECT_TRUE(locked->imgLock->entity().activeSelf());
  EXPECT_FALSE(locked->imgPassedPack->entity().activeSelf());

  std::string told;
  Event<const PackPtr&> opened;
  Event<const LockedPackInfo&> refused;
  refused.Subscribe([&](const LockedPackInfo& info) { told = info.locked; });
  locked->lockedInfo.locked = second->GetPackName();
  locked->SetActionPackCallBack(&opened, &refused);
  locked->OnClickPack();
  EXPECT_EQ(told, second->GetPackName());
}

TEST(PacksColorStore, ColoursRepeatInListOrderAndTheBackgroundIsPale) {
  PacksColorStore store;
  store.colors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
  // The index wraps at the length of the list: with three colours, 4 gives entry 1, which is
  // green, and 3 gives entry 0 again.
  EXPECT_EQ(store.TakeColor(4), Color(0, 1, 0));
  EXPECT_EQ(store.TakeColor(3), store.TakeColor(0));
  // The background keeps the pack's own colour and takes an alpha of a quarter.
  EXPECT_EQ(store.TakeColorBkg(2), Color(0, 0, 1, 0.25f));
}

// The message names the pack to play and the wins it still needs, in its own words when that pack
// comes straight before the locked one and when packs between are locked too.
TEST_F(TilesTest, TheLockedPackMessageNamesThePackToPlayAndTheWinsNeeded) {
  auto* popup = root->CreateChild("Locked")->AddComponent<PopupPackLocked>();
  popup->textContent = root->CreateChild("Text")->AddComponent<ui::Text>();
  PopuPackLockedStore store;
  popup->popuPackLockedStore = &store;
  popup->txtContentData = "popups.packLockedMessage";
  popup->txtContentFurtherData = "popups.packLockedFurtherMessage";
  store.saveInfoPacksLocked({"Shapes", "One Way", 3, true});
  popup->RefreshView();
  EXPECT_EQ(popup->textContent->text, "Win 3 more levels of One Way to unlock Shapes.");
  store.saveInfoPacksLocked({"Grandmaster", "One Way", 3, false});
  popup->RefreshView();
  EXPECT_EQ(popup->textContent->text, "Grandmaster opens after the packs before it. Next: win 3 more levels of One Way.");
}

// The daily-challenge entry shows this month, on its last day up to today not yet won.
TEST_F(TilesTest, TheDailyEntrySetsTheMonthAndItsLastUnwonDayBeforeRaisingItsEvent) {
  test::TestRuntime runtime(DateTime::Of(2026, 12, 23, 10, 0, 0));
  GameViewInstance session;
  // Starts at a date in another year, so the test can see that the tap replaces both values.
  MemoryValue<DateTime> month{DateTime::Of(2025, 3, 1)}, day{DateTime::Of(2025, 3, 1)};
  session.levelScoreStore = &scores;
  session.currentMonth = &month;
  session.currentDay = &day;
  // With today, the 23rd, already won, the search has to step back one day to the 22nd.
  scores.SetIsDailyChallengePassed(DateTime::Of(2026, 12, 23), true);
  auto* packs = root->CreateChild("Packs")->AddComponent<PopupListPacks>();
  packs->gameViewInstance = &session;
  packs->currentChallengeMonth = &month;
  packs->currentChallengeDay = &day;
  DateTime dayAtEvent;
  // The day is copied inside the handler, which proves that it was already set when the event was
  // raised and not just afterwards.
  packs->dailyChallengeTapEvent.Subscribe([&] { dayAtEvent = day.Value(); });
  packs->dailyChallengeTapClick();
  EXPECT_EQ(month.Value().Month(), 12);
  EXPECT_EQ(month.Value().Year(), 2026);
  EXPECT_EQ(dayAtEvent, DateTime::Of(2026, 12, 22));
}

// The level's row is its index divided by three, rounded down, and 1 is the top of the list. For
// index 8 of 9 the row is 2 and the position 1 - 2/3, a third, so even the last row does not come
// out as 0.
TEST(LevelGridScroll, ThePlayingLevelsRowSetsTheScrollPosition) {
  const struct {
    int index, count;
    float position;
  } cases[] = {
      {14, 30, 0.6f},         // row 4 of 30 levels: 1 - 4 / 10
      {1, 30, 1.f},           // the first row stays at the top
      {8, 9, 1 - 2 / 3.f},    // the denominator is levels / 3, not rows - 1
      {1, 2, 1.f},            // fewer than a row
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(PopupSelectLevel::ScrollPositionFor(c.index, c.count), c.position) << c.index << " of " << c.count;
}

class LevelTileTest : public TilesTest {
 protected:
  void SetUp() override {
    TilesTest::SetUp();
    Entity* e = root->CreateChild("Tile");
    e->SetActive(false);  // as in the pool: woken by UpdateUI, once bound
    tile = e->AddComponent<LevelItemUI>();
    tile->tvLevel = e->CreateChild("Number")->AddComponent<ui::Text>();
    tile->imgLvel = e->CreateChild("Thumbnail")->AddComponent<ui::Image>();
    tile->passedViews = e->CreateChild("Passed");
    tile->tvNumberPassed = tile->passedViews->CreateChild("Number")->AddComponent<ui::Text>();
    tile->normalViews = e->CreateChild("Normal");
    Entity* marker = tile->normalViews->CreateChild("Marker");
    tile->pausePlayLevelItem = marker->AddComponent<PausePlayLevelItem>();
    tile->pausePlayLevelItem->imgBgCircle = marker->AddComponent<ui::Image>();
    Entity* ring = marker->CreateChild("Ring");
    tile->pausePlayLevelItem->imgAnimCircle = ring->AddComponent<CirclePlayAnimation>();
    tile->pausePlayLevelItem->imgAnimCircle->imgCircle = ring->AddComponent<ui::Image>();
    tile->txtLevelPrefix = "screens.levelPrefix";
    tile->activeColor = Color(1, 1, 0);
    tile->inActiveColor = Color(0.9f, 0.9f, 0.9f);
    tile->activeColorDark = Color(0, 0, 1);
    tile->inActiveColorDark = Color(0.2f, 0.2f, 0.2f);
    tile->isDarkMode = &dark;
  }
  ui::Image& Disc() { return *tile->pausePlayLevelItem->imgBgCircle; }

  LevelItemUI* tile = nullptr;
  MemoryValue<bool> dark{false};
  PackPtr pack = Pack("p", 30);
};

TEST_F(LevelTileTest, ThePlayingLevelPulsesUnlessItIsWon) {
  scores.playing["p"] = "p_15";
  tile->UpdateUI(pack, {"p_15"}, &scores);
  EXPECT_EQ(tile->tvLevel->text, "Level 15");
  EXPECT_TRUE(tile->IsPlayingMarked());
  EXPECT_EQ(Disc().color, Color(1, 1, 0));
  runner.RunFor(0.2);
  const float grown = tile->pausePlayLevelItem->imgAnimCircle->scale;
  EXPECT_GT(grown, 1.2f);
  EXPECT_LT(grown, 1.8f);

  scores.SetLevelScore("p_15", "p", 1);
  tile->RefreshUI();
  EXPECT_FALSE(tile->IsPlayingMarked());
  EXPECT_TRUE(tile->passedViews->activeSelf());
  EXPECT_FALSE(tile->normalViews->activeSelf());
  EXPECT_EQ(tile->tvNumberPassed->text, "15");  // a won level shows its number under its figure
}

// In a pack never played the ring is on its first level; every tile of a pack is sized for the pack's
// widest number, so the numbers keep one size past 9.
TEST_F(LevelTileTest, ANewPackRingsItsFirstLevelAndItsNumbersShareOneSize) {
  const struct {
    const char* level;
    bool ringed;
  } cases[] = {{"p_1", true}, {"p_2", false}, {"p_10", false}};
  for (const auto& c : cases) {
    tile->UpdateUI(pack, {c.level}, &scores);
    EXPECT_EQ(tile->IsPlayingMarked(), c.ringed) << c.level;
    EXPECT_EQ(tile->tvLevel->fitSample, "Level 88") << c.level;  // 30 levels: two digits at most
  }
}

TEST_F(LevelTileTest, DarkModeGivesTheMarkerItsDarkColours) {
  scores.playing["p"] = "p_2";
  dark.SetValue(true);
  tile->UpdateUI(pack, {"p_2"}, &scores);
  EXPECT_EQ(Disc().color, Color(0, 0, 1));
  // The same tile is given another level, as happens with a pooled tile. Level 3 is not being
  // played, so the colour must change to the inactive one and not stay as it was.
  tile->UpdateUI(pack, {"p_3"}, &scores);
  EXPECT_EQ(Disc().color, Color(0.2f, 0.2f, 0.2f));
  dark.SetValue(false);  // the grid is showing: the tile follows the switch
  runner.Step();
  EXPECT_EQ(Disc().color, Color(0.9f, 0.9f, 0.9f));
}

// Hands out pictures of the size asked and remembers the sizes.
class SizeRecordingThumbnails final : public ILevelThumbnails {
 public:
  std::vector<int> asked;
  Sprite Thumbnail(const std::shared_ptr<LevelData>&, int sizePixels) override {
    asked.push_back(sizePixels);
    return Sprite::FromImage(Image(sizePixels, sizePixels));
  }
};

// Under a canvas at 2 pixels per unit, the figure's square (the smaller side of its rectangle) is
// asked at its pixel size, nudged to whole pixels so it is drawn unscaled; a new size asks again; a
// hidden tile lets its picture go and gets it back when shown.
TEST_F(LevelTileTest, AWonTilesFigureIsMadeAtItsPixelSizeAndLetGoWhileHidden) {
  auto* canvas = root->CreateChild("Canvas");
  auto* scaler = canvas->AddComponent<ui::CanvasScaler>();
  scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 2;
  canvas->AddComponent<ui::Canvas>();
  tile->entity().SetParent(canvas);
  auto* figure = tile->imgLvel->entity().AddComponent<ui::RectTransform>();
  figure->sizeDelta = {60.3f, 80};
  SizeRecordingThumbnails thumbnails;
  tile->thumbnails = &thumbnails;
  scores.SetLevelScore("p_3", "p", 1);

  tile->UpdateUI(pack, {"p_3"}, &scores);
  ASSERT_EQ(thumbnails.asked, std::vector<int>{121});
  EXPECT_FLOAT_EQ(figure->rect().width * 2, 121.f);
  EXPECT_EQ(tile->imgLvel->sprite.image->width, 121);
  runner.Step();
  EXPECT_EQ(thumbnails.asked.size(), 1u);  // the same size: not asked again

  figure->sizeDelta = {90, 75};
  runner.Step();
  EXPECT_EQ(thumbnails.asked.back(), 150);

  tile->entity().SetActive(false);
  EXPECT_TRUE(tile->imgLvel->sprite.Empty());
  tile->entity().SetActive(true);
  ASSERT_FALSE(tile->imgLvel->sprite.Empty());
  EXPECT_EQ(tile->imgLvel->sprite.image->width, 150);
}

TEST_F(LevelTileTest, ALevelIdNotInThePackShowsNumberOne) {
  // The number comes from the level's place in the pack, not from the digits in its id:
  // "elsewhere_9" is not listed and falls back to 1, not 9.
  tile->UpdateUI(pack, {"elsewhere_9"}, &scores);
  EXPECT_EQ(tile->tvLevel->text, "Level 1");
  EXPECT_FALSE(tile->IsPlayingMarked());
}

}  // namespace
}  // namespace onestroke
