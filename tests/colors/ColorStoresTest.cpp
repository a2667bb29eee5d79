// Level colours, dot themes and the light/dark interface switch.
#include <gtest/gtest.h>

#include <deque>

#include "colors/FakeSavedValue.h"
#include "platform/core/Log.h"
#include "puzzle/colors/LevelColorStore.h"
#include "puzzle/colors/ThemeDotStore.h"
#include "puzzle/colors/UiScreenModeStore.h"

namespace onestroke {
namespace {

using test::FakeSavedValue;

// Compares channel by channel within 1e-5 because derived colours come out of float arithmetic.
// Colours picked straight from a palette are compared exactly with EXPECT_EQ instead.
void ExpectColorNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// Hands out the scripted indices in order and records each count it was asked for.
struct ScriptedRandom {
  // One entry is consumed per draw, and front() on an empty deque is undefined, so a test must
  // script at least as many indices as the code under test draws.
  std::deque<int> next;
  std::vector<int> counts;
  // The returned function captures this, so the ScriptedRandom must stay alive and in place while
  // a store may still call it.
  RandomIndex Function() {
    return [this](int count) {
      counts.push_back(count);
      const int value = next.front();
      next.pop_front();
      return value;
    };
  }
};

TEST(LevelColorDerivation, DrawnWayAndLiveLineFollowTheDotColour) {
  struct Case {
    Color dot, drawn, live;
  };
  // The expected values fit a mix on all four channels, alpha included. Drawn is 70% of the dot
  // plus 30% opaque black: alpha 0.5 gives 0.5 * 0.7 + 0.3 = 0.65. Live is 60% of the dot plus 40%
  // opaque white: red 0.2 gives 0.2 * 0.6 + 0.4 = 0.52.
  const Case cases[] = {
      {{1, 0.5f, 0, 1}, {0.7f, 0.35f, 0, 1}, {1, 0.7f, 0.4f, 1}},
      {{0.2f, 0.4f, 0.6f, 0.5f}, {0.14f, 0.28f, 0.42f, 0.65f}, {0.52f, 0.64f, 0.76f, 0.7f}},
      {{0, 0, 0, 0}, {0, 0, 0, 0.3f}, {0.4f, 0.4f, 0.4f, 0.4f}},
  };
  for (const Case& c : cases) {
    ExpectColorNear(DrawnWayColor(c.dot), c.drawn);
    ExpectColorNear(LiveLineColor(c.dot), c.live);
  }
}

class LevelColorStoreTest : public ::testing::Test {
 protected:
  LevelColorStoreTest() : store(dark, dot, way, random.Function()) {
    // Light lists come first, then dark, each as dots followed by undrawn ways. Three dots against
    // two ways let the recorded counts show which list an index was drawn for.
    store.SetPalettes({{Red, Green, Blue}, {Grey1, Grey2}}, {{DarkRed, DarkGreen, DarkBlue}, {Grey3, Grey4}});
  }

  static constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
  static constexpr Color DarkRed{0.5f, 0, 0}, DarkGreen{0, 0.5f, 0}, DarkBlue{0, 0, 0.5f};
  static constexpr Color Grey1{0.9f, 0.9f, 0.9f}, Grey2{0.8f, 0.8f, 0.8f}, Grey3{0.3f, 0.3f, 0.3f}, Grey4{0.2f, 0.2f, 0.2f};

  FakeSavedValue<bool> dark{false};
  FakeSavedValue<Color> dot;
  FakeSavedValue<Color> way;
  ScriptedRandom random;
  // Declared last because members are built in declaration order, and the constructor hands the
  // saved values and the random function to the store.
  LevelColorStore store;
};

TEST_F(LevelColorStoreTest, GeneratePicksIndependentlyFromTheCurrentModesLists) {
  // The first index goes to the dot and the second to the way: 2 of 3 dots is Blue, 1 of 2 ways is
  // Grey2.
  random.next = {2, 1};
  store.GenerateLevelColor();
  EXPECT_EQ(random.counts, (std::vector<int>{3, 2}));
  EXPECT_EQ(store.colorDot(), Blue);
  EXPECT_EQ(store.colorWayInActive(), Grey2);
  ExpectColorNear(store.colorWayActive(), DrawnWayColor(Blue));
  ExpectColorNear(store.ColorLineTouchUpdate(), LiveLineColor(Blue));

  // No refresh is called here: generating reads the saved flag itself and takes the dark lists.
  dark.SetValue(true);
  random.next = {0, 0};
  store.GenerateLevelColor();
  EXPECT_EQ(store.colorDot(), DarkRed);
  EXPECT_EQ(store.colorWayInActive(), Grey3);
}

TEST_F(LevelColorStoreTest, ModeSwitchKeepsThePickedPositions) {
  // Both positions are 1, so after the switch the entries at position 1 of the dark lists are
  // expected, and switching back must return to Green.
  random.next = {1, 1};
  store.GenerateLevelColor();
  dark.SetValue(true);
  store.RefreshLevelColorThemeByChangeModeStyle();
  EXPECT_EQ(store.colorDot(), DarkGreen);
  EXPECT_EQ(store.colorWayInActive(), Grey4);
  ExpectColorNear(store.colorWayActive(), DrawnWayColor(DarkGreen));
  dark.SetValue(false);
  store.RefreshLevelColorThemeByChangeModeStyle();
  EXPECT_EQ(store.colorDot(), Green);
  EXPECT_TRUE(random.next.empty()) << "a mode switch draws no new colours";
}

TEST_F(LevelColorStoreTest, ByIndexUsesTheGivenModeWrapsTheIndexAndKeepsTheDotPosition) {
  random.next = {1, 0};
  store.GenerateLevelColor();  // dot position 1 remembered
  random.next = {1};
  // Index 4 over three dots wraps to 1, which is DarkGreen. The way is still drawn at random, so a
  // single scripted index is enough.
  store.GenerateLevelColorByIndex(4, true);  // the saved flag says light; the dark lists are used
  EXPECT_EQ(store.colorDot(), DarkGreen);
  EXPECT_EQ(store.colorWayInActive(), Grey4);
  random.next = {0};
  // A negative index wraps from the end: -1 over three dots is position 2, Blue in the light list.
  store.GenerateLevelColorByIndex(-1, false);
  EXPECT_EQ(store.colorDot(), Blue);

  dark.SetValue(true);
  // The last by-index pick used dot position 2 and way position 0. The refresh gives dot position
  // 1, from the first GenerateLevelColor, and way position 0, so the two positions are remembered
  // separately.
  store.RefreshLevelColorThemeByChangeModeStyle();
  EXPECT_EQ(store.colorDot(), DarkGreen) << "the by-index pick leaves the dot position as it was";
  EXPECT_EQ(store.colorWayInActive(), Grey3) << "but remembers its way position";
}

TEST_F(LevelColorStoreTest, ColorBlindModeTakesItsOwnPalettesAndDrawsWaysInTheDotColour) {
  constexpr Color Ink{0.1f, 0.1f, 0.2f}, Navy{0.1f, 0.2f, 0.3f}, Paper{1, 1, 1}, Cream{1, 0.95f, 0.8f};
  FakeSavedValue<bool> colorBlind{true};
  // The store is given the flag's address, so the later SetValue calls reach it without setting
  // the pointer again.
  store.isColorBlind = &colorBlind;
  store.SetColorBlindPalettes({{Ink, Navy}, {Grey2}}, {{Paper, Cream}, {Grey3}});
  // Position 1 of two dots is Navy, position 0 of the single way is Grey2. These list lengths
  // differ from the plain ones (3 and 2), which is how the counts below tell the palettes apart.
  random.next = {1, 0};
  store.GenerateLevelColor();
  EXPECT_EQ(random.counts, (std::vector<int>{2, 1})) << "picked from the colour-blind lists";
  EXPECT_EQ(store.colorDot(), Navy);
  EXPECT_EQ(store.colorWayInActive(), Grey2);
  EXPECT_EQ(store.colorWayActive(), Navy) << "a drawn way keeps the dot's lightness";
  ExpectColorNear(store.ColorLineTouchUpdate(), LiveLineColor(Navy));

  dark.SetValue(true);
  store.RefreshLevelColorThemeByChangeModeStyle();
  EXPECT_EQ(store.colorDot(), Cream);
  EXPECT_EQ(store.colorWayInActive(), Grey3);
  // Position 1 is kept across the change of palette, so Cream turns into DarkGreen.
  colorBlind.SetValue(false);  // off: the plain lists at the same positions, and the plain derivation
  store.RefreshLevelColorThemeByChangeModeStyle();
  EXPECT_EQ(store.colorDot(), DarkGreen);
  EXPECT_EQ(store.colorWayInActive(), Grey3);
  ExpectColorNear(store.colorWayActive(), DrawnWayColor(DarkGreen));
  EXPECT_TRUE(random.next.empty());

  colorBlind.SetValue(true);
  // No index is scripted for the next call, so the store has to notice the empty lists before it
  // draws.
  store.SetColorBlindPalettes({}, {});
  LogCapture log;
  store.GenerateLevelColor();
  EXPECT_EQ(store.colorDot(), DarkGreen) << "an empty palette keeps the colours";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the colour-blind dark palette is empty"));
}

TEST_F(LevelColorStoreTest, SavedColourListenersSeeTheNewDerivedColours) {
  Color drawnSeen;
  // The callback runs while the dot colour is being assigned. A listener that repaints at that
  // moment asks the store for the drawn colour, so it must already follow the new dot.
  dot.onAssigned = [&](const Color&) { drawnSeen = store.colorWayActive(); };
  store.SetLevelColorsTheme(Red, Grey1);
  ExpectColorNear(drawnSeen, DrawnWayColor(Red));
  // One assignment each means a listener is told once per theme change, not once per intermediate
  // step.
  EXPECT_EQ(dot.assignments, 1);
  EXPECT_EQ(way.assignments, 1);
}

TEST_F(LevelColorStoreTest, EmptyPaletteKeepsTheColoursAndWarns) {
  store.SetLevelColorsTheme(Red, Grey1);
  // Just the dark dots are empty while the dark ways still have an entry: one empty list is enough
  // to refuse the whole pick.
  store.SetPalettes({{Red}, {Grey1}}, {{}, {Grey3}});
  dark.SetValue(true);
  LogCapture log;
  store.GenerateLevelColor();
  store.RefreshLevelColorThemeByChangeModeStyle();
  store.GenerateLevelColorByIndex(0, true);
  EXPECT_EQ(store.colorDot(), Red);
  // One warning from each of the three calls above; none of them may draw an index or wrap one by
  // a list length of zero.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

// Names the files prefix0, prefix1 and so on, so a returned file name reveals the index that was
// used.
std::vector<Picture> Pictures(int count, const std::string& prefix) {
  std::vector<Picture> pictures;
  for (int i = 0; i < count; ++i) pictures.push_back({prefix + std::to_string(i)});
  return pictures;
}

TEST(ThemeDotDataObject, PictureIndexWrapsAndClampsAtZero) {
  const ThemeDotDataObject theme(3, "t", false, Pictures(10, "p"));
  // Past the end the index wraps (13 over ten pictures is 3, 20 is 0), but below zero it clamps:
  // -3 gives p0, not p7. This differs from the level colours, where -1 wraps to the last entry.
  const std::pair<int, std::string> cases[] = {{-3, "p0"}, {0, "p0"}, {1, "p1"}, {9, "p9"}, {13, "p3"}, {20, "p0"}};
  for (const auto& [index, file] : cases) EXPECT_EQ(theme.imgDot(index).file, file) << index;
  EXPECT_TRUE(ThemeDotDataObject(4, "none", false, {}).imgDot(2).Empty());
}

TEST(ThemeDotDataObject, ThumbnailFallsBackToARandomDotPicture) {
  // A theme with its own thumbnail returns it without needing a random function.
  EXPECT_EQ(ThemeDotDataObject(1, "t", false, Pictures(3, "p"), Picture{"thumb"}).Thumbnail().file, "thumb");
  ScriptedRandom random;
  random.next = {2};
  const ThemeDotDataObject bare(1, "t", false, Pictures(3, "p"), std::nullopt, random.Function());
  EXPECT_EQ(bare.Thumbnail().file, "p2");
  EXPECT_EQ(random.counts, std::vector<int>{3});
}

TEST(ThemeDotStore, ChosenThemeByIdWithTheFirstAsFallback) {
  FakeSavedValue<int> chosen{7};
  std::vector<ThemeDotDataObject> themes;
  themes.emplace_back(0, "plain", true, Pictures(14, "plain"));
  themes.emplace_back(7, "stars", false, Pictures(14, "star"));
  ThemeDotStore store(chosen, std::move(themes));

  EXPECT_EQ(store.themeDot()->ID(), 7);
  // 15 over fourteen pictures wraps to 1 in the chosen theme, found by its id 7 and not by its
  // position 1.
  EXPECT_EQ(store.BgThemeDot(15).file, "star1");
  EXPECT_FALSE(store.isBgThemeDefault());
  EXPECT_EQ(store.IdOfTheme(store.ThemeDots()[1]), 7);

  chosen.SetValue(42);
  EXPECT_EQ(store.themeDot()->ID(), 0) << "an unknown id falls back to the first theme";
  EXPECT_FALSE(store.isBgThemeDefault()) << "the default flag reads the saved id, not the fallback";
  chosen.SetValue(0);
  EXPECT_TRUE(store.isBgThemeDefault());

  // Without themes there is nothing to fall back to: themeDot() gives null, which callers must
  // check, while BgThemeDot() gives an empty picture.
  ThemeDotStore empty(chosen, {});
  EXPECT_EQ(empty.themeDot(), nullptr);
  EXPECT_TRUE(empty.BgThemeDot(3).Empty());
}

struct UiFixture {
  FakeSavedValue<bool> dark{false};
  FakeSavedValue<Color> saved[8];
  // Built after dark and saved, which it writes to. The order of the saved values must match the
  // order of the roles in Lists(), as they are paired by position.
  UiScreenModeStore store{Lists(), dark, {saved[0], saved[1], saved[2], saved[3], saved[4], saved[5], saved[6], saved[7]}};

  // Role k has light colour (k/10, 0, 0) and dark colour (0, k/10, 0).
  static UiModeColors Lists() {
    // Entry 0 is the light colour and entry 1 the dark one. Each role gets its own value, so a
    // colour copied to the wrong role shows up.
    auto pair = [](int k) { return std::vector<Color>{{k / 10.f, 0, 0}, {0, k / 10.f, 0}}; };
    return {pair(1), pair(2), pair(3), pair(4), pair(5), pair(6), pair(7), pair(8)};
  }
};

TEST(UiScreenModeStore, SwitchFlipsTheModeAndCopiesEachRolesEntry) {
  UiFixture ui;
  // Refreshing copies the colours of the current mode without flipping it; SwitchUiScreenMode
  // below does both.
  ui.store.RefreshUiColorByMode();
  for (int k = 0; k < 8; ++k) EXPECT_EQ(ui.saved[k].Value(), Color((k + 1) / 10.f, 0, 0)) << k;

  ui.store.SwitchUiScreenMode();
  EXPECT_TRUE(ui.dark.Value());
  for (int k = 0; k < 8; ++k) EXPECT_EQ(ui.saved[k].Value(), Color(0, (k + 1) / 10.f, 0)) << k;

  ui.store.SwitchUiScreenMode();
  EXPECT_FALSE(ui.dark.Value());
  for (int k = 0; k < 8; ++k) EXPECT_EQ(ui.saved[k].Value(), Color((k + 1) / 10.f, 0, 0)) << k;
}

TEST(UiScreenModeStore, ARoleWithoutItsDarkColourIsLeftAlone) {
  UiFixture ui;
  // A list with a light entry alone has nothing at index 1. This is the fifth role, so saved[4]
  // must receive no assignment while its neighbour saved[3] still gets its dark colour.
  ui.store.colors.ColorsText2 = {{1, 1, 1}};
  ui.dark.SetValue(true);
  LogCapture log;
  ui.store.RefreshUiColorByMode();
  EXPECT_EQ(ui.saved[4].assignments, 0);
  EXPECT_EQ(ui.saved[3].Value(), Color(0, 0.4f, 0));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "UiScreenModeStore"));
}

}  // namespace
}  // namespace onestroke
