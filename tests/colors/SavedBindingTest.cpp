// The colour and theme stores bound to saved data objects in a real storage.
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "progress/storage/JsonDataStorage.h"
#include "puzzle/SavedObjectRef.h"
#include "puzzle/colors/LevelColorStore.h"
#include "puzzle/colors/ThemeDotStore.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// The saved objects share one storage, so a single save writes them all.
class SavedBindingTest : public ::testing::Test {
 protected:
  void SetUp() override { AppPaths::SetDataDir(runtime.dataDir()); }
  // The data folder is set through a static call and outlives the fixture, so it is cleared here
  // before the next test.
  void TearDown() override { AppPaths::SetDataDir({}); }

  // Declared first and so destroyed last, after the storage and the objects that use its folder.
  test::TestRuntime runtime;
  std::shared_ptr<JsonDataStorage> storage = std::make_shared<JsonDataStorage>("colors.json");
  SavedDataBoolObject isDarkMode{storage, "isDarkMode", false};
  SavedDataColorObject currColorDot{storage, "currColorDot", SerializedColor::From(Color::White())};
  SavedDataColorObject colorwayInActive{storage, "colorwayInActive", SerializedColor::From(Color::White())};
  SavedDataIntObject currentBgThemeDotIndex{storage, "currentBgThemeDotIndex", 0};
};

TEST_F(SavedBindingTest, LevelColoursLandInTheStorageAndRaiseTheObjectsEvents) {
  SavedBoolRef dark(isDarkMode);
  SavedColorRef dot(currColorDot);
  SavedColorRef way(colorwayInActive);
  // The picker replaces chance with the last position, which makes the chosen colours predictable.
  LevelColorStore store(dark, dot, way, [](int count) { return count - 1; });
  // The light lists come first, then the dark ones; each holds the dots followed by the inactive
  // ways.
  store.SetPalettes({{{1, 0, 0}, {0, 1, 0}}, {{0.9f, 0.9f, 0.9f}}}, {{{0.5f, 0, 0}, {0, 0.5f, 0}}, {{0.2f, 0.2f, 0.2f}}});

  std::vector<Color> relayed;
  int objectEvents = 0;
  dot.OnDataChanged().Subscribe([&](Color c) { relayed.push_back(c); });
  currColorDot.OnDataObjectChanged.Subscribe([&] { ++objectEvents; });

  // Dark mode is on while the next call asks for light, which shows that the argument decides
  // there and not the saved mode.
  isDarkMode.SetValue(true);
  store.GenerateLevelColorByIndex(1, false);
  EXPECT_EQ(*currColorDot.Value(), (SerializedColor{0, 1, 0, 1}));
  EXPECT_EQ(*colorwayInActive.Value(), (SerializedColor{0.9f, 0.9f, 0.9f, 1})) << "the light lists, as asked";
  // The refresh follows the saved mode instead, so the colours now come from the dark lists.
  store.RefreshLevelColorThemeByChangeModeStyle();
  EXPECT_EQ(store.colorDot(), Color(0.5f, 0, 0)) << "dot position 0 was never picked by the by-index call";
  // One event per call, in call order: green from the light list, then dark red.
  EXPECT_EQ(relayed, (std::vector<Color>{{0, 1, 0}, {0.5f, 0, 0}}));
  EXPECT_EQ(objectEvents, 2);

  storage->SaveData(true);
  // A second storage reads the saved file, and the null default means that the colour can only
  // have come from there.
  SavedDataColorObject again(std::make_shared<JsonDataStorage>("colors.json"), "currColorDot", nullptr);
  EXPECT_EQ(SavedColorRef(again).Value(), Color(0.5f, 0, 0));
}

TEST_F(SavedBindingTest, ChosenThemeFollowsTheSavedInteger) {
  SavedIntRef chosen(currentBgThemeDotIndex);
  std::vector<ThemeDotDataObject> themes;
  themes.emplace_back(0, "plain", true, std::vector<Picture>{{"plain.png"}});
  // Ids 0 and 2 leave a gap, so the saved 2 finds this theme only by id; as a position it would be
  // out of range.
  themes.emplace_back(2, "stars", false, std::vector<Picture>{{"star.png"}});
  ThemeDotStore store(chosen, std::move(themes));
  EXPECT_TRUE(store.isBgThemeDefault());
  currentBgThemeDotIndex.SetValue(2);
  EXPECT_EQ(store.BgThemeDot(0).file, "star.png");
  // The binding works both ways: a value set through the reference reaches the saved object.
  chosen.SetValue(0);
  EXPECT_EQ(currentBgThemeDotIndex.Value(), 0);
}

}  // namespace
}  // namespace onestroke
