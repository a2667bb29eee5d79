// The shipped palettes, themes and art manifest, and the art generator that draws them.
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>

#include "devtools/art/ArtSet.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlPng.h"
#include "widgets/art/ArtCatalog.h"
#include "puzzle/board/BoardViews.h"
#include "puzzle/board/Way.h"
#include "puzzle/colors/PaletteLoader.h"
#include "widgets/common/ColorContrast.h"
#include "widgets/focus/FocusRing.h"
#include "puzzle/colors/ThemeLoader.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

namespace fs = std::filesystem;

TEST(ShippedPalettes, LoadOrderedAlikeAndReadableOnTheirBackground) {
  const auto palettes = LoadPalettes(test::ContentDir() / "palettes" / "palettes.json");
  ASSERT_TRUE(palettes);
  EXPECT_GE(palettes->light.dots.size(), 8u);
  // The modes need equally long lists because a mode switch keeps the picked positions: position 5
  // in light must exist in dark too.
  EXPECT_EQ(palettes->light.dots.size(), palettes->dark.dots.size());
  EXPECT_EQ(palettes->light.waysInActive.size(), palettes->dark.waysInActive.size());

  // Light is 0 and dark is 1, the same order as the pairs in interfaceColors, so one index serves
  // both.
  const LevelPalette* modes[2] = {&palettes->light, &palettes->dark};
  for (size_t mode = 0; mode < 2; ++mode) {
    const Color background = palettes->interfaceColors.ColorsBackground[mode];
    for (Color dot : modes[mode]->dots) {
      EXPECT_GE(ContrastRatio(dot, background), 2.0f) << "mode " << mode;
      // The drawn line is held to a higher contrast than the dot it is derived from, so a new
      // palette colour has to pass both checks.
      EXPECT_GE(ContrastRatio(DrawnWayColor(dot), background), 3.0f) << "mode " << mode;
    }
    // Undrawn ways may be faint, but must not vanish into the background.
    for (Color way : modes[mode]->waysInActive) EXPECT_GE(ContrastRatio(way, background), 1.4f) << "mode " << mode;
    EXPECT_GE(ContrastRatio(palettes->interfaceColors.ColorsText1[mode], background), 7.0f) << "mode " << mode;
  }
}

// The board of months puts its cards on the dialog panel and an empty cup on each card: in both modes
// each stands out from what it sits on, at least as much as a raised card in dark mode does.
TEST(ShippedPalettes, MonthCardsStandOutOnTheDialogAndTheirEmptyCupsOnTheCards) {
  const auto palettes = LoadPalettes(test::ContentDir() / "palettes" / "palettes.json");
  ASSERT_TRUE(palettes);
  const UiModeColors& ui = palettes->interfaceColors;
  for (size_t mode = 0; mode < 2; ++mode) {
    // The two checks follow the stacking: card against dialog, then cup colour against card.
    // Changing the card colour affects both.
    EXPECT_GE(ContrastRatio(ui.ColorsCardSquareBtn[mode], ui.ColorsBackgDialog[mode]), 1.05f) << "mode " << mode;
    EXPECT_GE(ContrastRatio(ui.ColorsDividers[mode], ui.ColorsCardSquareBtn[mode]), 1.1f) << "mode " << mode;
  }
}

// The keyboard focus ring reads on every surface of its mode at 3:1 or more (what a focus indicator
// needs), and its halo parts it from the ring as much.
TEST(ShippedPalettes, TheFocusRingStandsOutOnEverySurfaceOfItsMode) {
  const auto palettes = LoadPalettes(test::ContentDir() / "palettes" / "palettes.json");
  ASSERT_TRUE(palettes);
  const UiModeColors& ui = palettes->interfaceColors;
  for (size_t mode = 0; mode < 2; ++mode) {
    // RingColor and HaloColor take a flag for dark mode, which is mode 1 here.
    const Color ring = FocusRing::RingColor(mode == 1);
    for (const Color& surface : {ui.ColorsBackground[mode], ui.ColorsBackgroundTopbar[mode], ui.ColorsBackgDialog[mode],
                                 ui.ColorsCircleBkgBtn[mode], ui.ColorsCardSquareBtn[mode]})
      EXPECT_GE(ContrastRatio(ring, surface), 3.f) << "mode " << mode;
    EXPECT_GE(ContrastRatio(ring, FocusRing::HaloColor(mode == 1)), 3.f) << "mode " << mode;
  }
}

TEST(PaletteLoader, RejectsUnequalModesBadColoursAndHalfInterfacePairs) {
  // Each case starts from the shipped file with a single value replaced, so a rejection comes from
  // that value alone. The unchanged file is parsed at the end to show that it is accepted.
  const auto valid = nlohmann::json::parse(test::ReadText(test::ContentDir() / "palettes" / "palettes.json"));
  struct Case {
    const char* pointer;
    nlohmann::json value;
    const char* message;
  };
  // In order: too few dark dots, a colour that is not in hex form, an empty list, colour-blind
  // lists of unequal length, a string where a list belongs, and an interface pair with one colour.
  // The message is a fragment that must appear in the error, so rewording the loader's errors can
  // break this table.
  const Case cases[] = {
      {"/level/dark/dots", nlohmann::json::array({"#112233"}), "as many colours"},
      {"/level/light/waysInActive", nlohmann::json::array({"red"}), "level.light.waysInActive"},
      {"/level/light/dots", nlohmann::json::array(), "level.light.dots"},
      {"/level/colorBlindDark/waysInActive", nlohmann::json::array({"#112233"}), "colour-blind light and dark"},
      {"/level/colorBlindLight/dots", "#112233", "level.colorBlindLight.dots"},
      {"/interface/ColorsText2", nlohmann::json::array({"#FFFFFF"}), "ColorsText2"},
  };
  for (const Case& c : cases) {
    nlohmann::json broken = valid;
    broken[nlohmann::json::json_pointer(c.pointer)] = c.value;
    std::string error;
    EXPECT_FALSE(ParsePalettes(broken, error)) << c.pointer;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  std::string error;
  EXPECT_TRUE(ParsePalettes(valid, error)) << error;
}

TEST(ShippedThemes, FiveOrMoreThemesOfFourteenExistingPictures) {
  const auto themes = LoadThemes(test::ContentDir() / "themes" / "themes.json");
  ASSERT_TRUE(themes);
  ASSERT_GE(themes->size(), 5u);
  // Id 0 has to come first: the theme store falls back to the first theme for an unknown id, and
  // treats saved id 0 as the default.
  EXPECT_EQ(themes->front().ID(), 0);
  EXPECT_TRUE(themes->front().IsTinted()) << "the default theme takes the level's dot colour";
  for (const auto& theme : *themes) {
    EXPECT_EQ(theme.Dots().size(), 14u) << theme.Name();
    for (const auto& dot : theme.Dots()) EXPECT_TRUE(fs::exists(test::ContentDir() / dot.file)) << dot.file;
    // Thumbnail() may return one of the dot pictures when a theme names no thumbnail, so this
    // holds for such themes as well.
    EXPECT_TRUE(fs::exists(test::ContentDir() / theme.Thumbnail().file)) << theme.Name();
  }
}

TEST(ThemeLoader, RejectsDuplicateIdsAndThemesWithoutPictures) {
  std::string error;
  EXPECT_FALSE(ParseThemes(nlohmann::json::parse(R"({"themes": [{"id": 1, "dots": ["a.png"]}, {"id": 1, "dots": ["b.png"]}]})"), error));
  EXPECT_NE(error.find("two themes"), std::string::npos) << error;
  EXPECT_FALSE(ParseThemes(nlohmann::json::parse(R"({"themes": [{"id": 2, "dots": []}]})"), error));
  EXPECT_NE(error.find("theme 2"), std::string::npos) << error;
  // Parsing succeeds here although error still holds the text of the previous failure; the result
  // decides, not the string.
  const auto one = ParseThemes(nlohmann::json::parse(R"({"themes": [{"id": 3, "dots": ["a.png", "b.png"]}]})"), error);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->front().Thumbnail().file.substr(1), ".png") << "no thumbnail: a dot picture stands in";
}

TEST(ShippedArt, ManifestNamesEveryBoardPictureWithFilesOfTheStatedSize) {
  const auto catalog = ArtCatalog::Load(test::ContentDir() / "art.json");
  ASSERT_TRUE(catalog);
  std::vector<std::string> required = {art_names::kDotRing, art_names::kArrow, art_names::kBadgeBackground,
                                       art_names::kBadgeFace, art_names::kBadgeRing, art_names::kHintHand,
                                       art_names::kRefusedRing, art_names::kAppIcon};
  // The badge numbers 1 to 9 each have a picture of their own.
  for (int n = 1; n <= 9; ++n) required.push_back(art_names::Number(n));
  required.insert(required.end(), {art_names::kSparkle, art_names::kGlow, art_names::kFirework});
  required.insert(required.end(), std::begin(art_names::kConfetti), std::end(art_names::kConfetti));
  required.insert(required.end(), std::begin(art_names::kIcons), std::end(art_names::kIcons));
  for (const auto& name : required) EXPECT_NE(catalog->Find(name), nullptr) << name;

  for (const auto& [name, entry] : catalog->Entries()) {
    const auto image = sdl::LoadPng(test::ContentDir() / entry.picture.file);
    ASSERT_TRUE(image) << name << ": " << entry.picture.file;
    EXPECT_EQ(image->width, entry.width * entry.columns) << name;
    // Frames fill a sheet row by row, and the division rounds up so that a part-filled last row
    // counts: 10 frames in 4 columns give (10 + 3) / 4 = 3 rows.
    EXPECT_EQ(image->height, entry.height * ((entry.frames + entry.columns - 1) / entry.columns)) << name;
  }
  EXPECT_GT(catalog->Find(art_names::kFirework)->frames, 1);
  LogCapture log;
  // An unknown name gives an empty picture and a warning instead of an error, so a caller can
  // carry on without it.
  EXPECT_TRUE(catalog->Get("no_such_picture").Empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no_such_picture"));
}

TEST(ShippedArt, SpritesComeFromTheContentFoldersManifest) {
  test::TempDir dir;
  // The picture itself is never written: the test compares paths, so resolving a sprite must not
  // depend on the file being there.
  WriteFileAtomic(dir / "art.json", R"({"pictures": {"arrow": {"file": "pictures/my_arrow.png"}}})");
  AppPaths::SetContentDir(test::ContentDir());
  EXPECT_EQ(ArtSprite(art_names::kArrow).path, (test::ContentDir() / "art/arrow.png").string());
  // The manifest in use has to follow the content folder. One kept from the earlier lookup would
  // still give art/arrow.png here.
  AppPaths::SetContentDir(dir.path());  // another content folder: its own manifest
  EXPECT_EQ(ArtSprite(art_names::kArrow).path, (dir / "pictures/my_arrow.png").string());
  LogCapture log;
  EXPECT_TRUE(ArtSprite(art_names::kDotRing).Empty());  // not in this manifest
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "dot_ring"));
  // The content folder is shared by the whole process, so it is reset here; otherwise later tests
  // would look in this test's temporary folder.
  AppPaths::SetContentDir({});
}

TEST(ContentLoaders, MissingOrBrokenFilesLogAndGiveNothing) {
  test::TempDir dir;
  WriteFileAtomic(dir / "broken.json", "{ not json");
  WriteFileAtomic(dir / "empty.json", "{}");
  // The three names cover a file that is absent, one that is not JSON, and one that parses but
  // lacks the required entries.
  for (const char* name : {"missing.json", "broken.json", "empty.json"}) {
    LogCapture log;
    EXPECT_FALSE(LoadPalettes(dir / name)) << name;
    EXPECT_FALSE(LoadThemes(dir / name)) << name;
    EXPECT_FALSE(ArtCatalog::Load(dir / name)) << name;
    // One error from each of the three loaders. The capture is created inside the loop, so the
    // count starts afresh for each file.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u) << name;
    EXPECT_TRUE(log.Contains(name));
  }
}

class ArtGenerator : public ::testing::Test {
 protected:
  // The art is generated once for the whole suite and shared by its tests, which must therefore
  // leave it unchanged.
  static void SetUpTestSuite() { shipped = new art::ArtSet(art::GenerateArt(art::kDefaultArtSeed)); }
  static void TearDownTestSuite() { delete shipped; }
  // Returns a reference into the set, so the set must outlive it. An unknown file throws, which
  // fails the calling test instead of handing it a null.
  static const art::ArtPicture& Picture(const art::ArtSet& set, const std::string& file) {
    for (const auto& p : set.pictures)
      if (p.file == file) return p;
    throw std::runtime_error("no picture " + file);
  }
  static art::ArtSet* shipped;
};
art::ArtSet* ArtGenerator::shipped = nullptr;

TEST_F(ArtGenerator, ShippedContentIsWhatTheDefaultSeedDraws) {
  // Any change to the generator that alters pixels fails here until the content is generated again
  // and stored along with it.
  for (const auto& picture : shipped->pictures) {
    const auto onDisk = sdl::LoadPng(test::ContentDir() / picture.file);
    ASSERT_TRUE(onDisk) << picture.file << " is missing: run onestroke-tool art generate";
    EXPECT_EQ(art::PixelHash(*onDisk), art::PixelHash(picture.image)) << picture.file << " is stale: run onestroke-tool art generate";
  }
  // Both manifests are compared as parsed JSON, so the spacing and key order of the files on disk
  // do not matter.
  EXPECT_EQ(art::ArtManifest(*shipped), nlohmann::json::parse(test::ReadText(test::ContentDir() / "art.json")));
  EXPECT_EQ(art::ThemesManifest(*shipped), nlohmann::json::parse(test::ReadText(test::ContentDir() / "themes" / "themes.json")));
}

TEST_F(ArtGenerator, TintedPicturesAreGreyscaleSoTheTintGivesTheirColour) {
  for (const auto& picture : shipped->pictures) {
    if (!picture.tinted) continue;
    const auto& px = picture.image.pixels;
    size_t coloured = 0;
    // Pixels are four bytes, RGBA. Fully transparent ones are skipped because their colour is
    // never seen; any other pixel must have equal red, green and blue, or multiplying by the tint
    // would shift its hue.
    for (size_t i = 0; i < px.size(); i += 4)
      if (px[i + 3] > 0 && (px[i] != px[i + 1] || px[i + 1] != px[i + 2])) ++coloured;
    EXPECT_EQ(coloured, 0u) << picture.file;
  }
}

// The one-way mark must read one way at any angle: mirrored only across its line (the x axis of the
// picture; a triangle near equilateral has two more axes), longer than wide, wider behind than at its
// tip (toward -x), clearly wider than the line, standing out on an undrawn line in both modes and still
// showing its shape on the line once drawn in its own colour.
TEST_F(ArtGenerator, ArrowIsADartAlongItsLineWiderThanTheLine) {
  const Image& arrow = Picture(*shipped, "art/arrow.png").image;
  const int w = arrow.width, h = arrow.height;
  // Coverage from 0 to 1 of the pixel at column x, row y; rows are stored one after another, four
  // bytes a pixel with alpha last.
  auto alpha = [&](int x, int y) { return arrow.pixels[(static_cast<size_t>(y) * w + x) * 4 + 3] / 255.f; };
  // The two mirror checks are measured differently: acrossLine keeps the worst single difference,
  // since that symmetry must hold everywhere, while alongLine adds up all differences and is
  // averaged over the picture below.
  float acrossLine = 0, alongLine = 0;
  std::vector<int> columnHeight(static_cast<size_t>(w), 0);
  int length = 0;
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      acrossLine = std::max(acrossLine, std::abs(alpha(x, y) - alpha(x, h - 1 - y)));
      alongLine += std::abs(alpha(x, y) - alpha(w - 1 - x, y));
      // A pixel counts as part of the shape when more than half covered, which leaves out the soft
      // shadow and faint edges.
      if (alpha(x, y) > 0.5f) ++columnHeight[static_cast<size_t>(x)];
    }
    if (columnHeight[static_cast<size_t>(x)] > 0) ++length;
  }
  EXPECT_LT(acrossLine, 0.05f) << "the line is a mirror axis (but for the soft shadow below)";
  EXPECT_GT(alongLine / (w * h), 0.05f) << "the line's normal is not";
  // The index of the widest column; the first one wins if several are equally wide.
  const auto widest = std::max_element(columnHeight.begin(), columnHeight.end()) - columnHeight.begin();
  EXPECT_GT(widest, w / 2) << "the wide end is behind, the tip at -x";
  // Works in whole pixels: a widest column of 40 needs a length above 50.
  EXPECT_GT(length, columnHeight[static_cast<size_t>(widest)] * 5 / 4) << "longer than wide";
  // Compares the columns at three quarters and one quarter of the width, 48 and 16 in a picture 64
  // wide. The rear one must be more than twice as tall, so the shape tapers toward -x.
  EXPECT_GT(columnHeight[static_cast<size_t>(w / 2 + w / 4)], 2 * columnHeight[static_cast<size_t>(w / 4)]);
  // Converts pixels to board units, with the picture's full width drawn at BoardLook's arrow size:
  // a widest column of half the picture's width gives half that size.
  const float widthBoardUnits = BoardLook{}.arrow * static_cast<float>(columnHeight[static_cast<size_t>(widest)]) / w;
  EXPECT_GE(widthBoardUnits, 2 * Way{}.widthWayRenderer);

  // The darkest and the lightest covered pixels, tinted with a dot colour, against a light line and a
  // line drawn in the same colour.
  float darkest = 1, lightest = 0;
  for (size_t i = 0; i < arrow.pixels.size(); i += 4) {
    // Below an alpha of 230 out of 255, about 0.9, what lies underneath shows through, so shadow
    // and edge pixels would distort the two tones. Red alone is read because the three channels of
    // a tinted picture are equal.
    if (arrow.pixels[i + 3] < 230) continue;
    darkest = std::min(darkest, arrow.pixels[i] / 255.f);
    lightest = std::max(lightest, arrow.pixels[i] / 255.f);
  }
  const auto palettes = LoadPalettes(test::ContentDir() / "palettes" / "palettes.json");
  ASSERT_TRUE(palettes);
  const LevelPalette* modes[2] = {&palettes->light, &palettes->dark};
  for (size_t mode = 0; mode < 2; ++mode)
    for (size_t i = 0; i < modes[mode]->dots.size(); ++i) {
      const Color dot = modes[mode]->dots[i];
      const Color tint = OneWayArrowColor(dot);
      // The tint multiplies the grey: a tint channel of 0.8 on a grey of 0.5 is shown as 0.4.
      const Color rim{tint.r * darkest, tint.g * darkest, tint.b * darkest, 1};
      const Color face{tint.r * lightest, tint.g * lightest, tint.b * lightest, 1};
      // Dot i is paired with undrawn colour i, so waysInActive must be at least as long as dots in
      // both modes.
      const Color undrawn = modes[mode]->waysInActive[i], drawn = DrawnWayColor(dot);
      // Either tone is enough to make the arrow visible, so the better of rim and face counts. The
      // limit is lower on the drawn line, whose colour comes from the same dot as the tint.
      EXPECT_GE(std::max(ContrastRatio(rim, undrawn), ContrastRatio(face, undrawn)), 3.0f) << "mode " << mode << " dot " << i;
      EXPECT_GE(std::max(ContrastRatio(rim, drawn), ContrastRatio(face, drawn)), 2.0f) << "mode " << mode << " dot " << i;
    }
}

TEST_F(ArtGenerator, SeedFixesThePixels) {
  const std::string file = "themes/fruit/dot_00.png";
  // Pins the pixels of one picture drawn with randomness. A deliberate change to how it is drawn,
  // or to the default seed, needs a new number here as well as regenerated content.
  EXPECT_EQ(art::PixelHash(Picture(*shipped, file).image), 8729888435682131111ull);
  // The neighbouring seed must change the fruit picture but leave the arrow alone, which shows
  // that the seed reaches the random drawing and nothing in the arrow.
  const art::ArtSet other = art::GenerateArt(art::kDefaultArtSeed + 1);
  EXPECT_NE(art::PixelHash(Picture(other, file).image), art::PixelHash(Picture(*shipped, file).image));
  EXPECT_EQ(art::PixelHash(Picture(other, "art/arrow.png").image), art::PixelHash(Picture(*shipped, "art/arrow.png").image))
      << "pictures without randomness do not depend on the seed";
}

}  // namespace
}  // namespace onestroke
