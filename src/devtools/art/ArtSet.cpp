// The whole generated art set: every picture with its file under content/, and the two manifests.
#include "devtools/art/ArtSet.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "devtools/art/BoardArt.h"
#include "devtools/art/DotThemes.h"
#include "devtools/art/EffectArt.h"
#include "devtools/art/IconArt.h"

namespace onestroke::art {
namespace {

// Draws the whole picture set from one seed and describes it in two JSON manifests. GenerateArt
// passes a single random generator through the themes and then the effects, so changing that
// order, or how many numbers a step draws, changes what follows. Every picture goes into
// set.pictures. Theme pictures have no name there, which keeps them out of ArtManifest;
// ThemesManifest lists their files by theme instead.
constexpr int kDotSize = 192;
constexpr int kThumbnailSize = 256;
// The ring's outer radius on its canvas; the inner pictures fill the ring's inside with a little air.
constexpr float kRingRadius = 0.94f;
constexpr float kInnerRadius = kRingRadius * kRingInnerEdge * 0.95f;

// Three decimals are plenty for an anchor point and keep the manifest readable.
double Rounded(float v) { return std::round(static_cast<double>(v) * 1000) / 1000; }

Image Render(int size, const Drawer& draw, Frame frame) {
  Canvas canvas(size, size);
  draw(canvas, frame);
  return canvas.ToImage();
}

// A tiny board of three joined dots showing three pictures of the theme.
Image ThemeThumbnail(const ThemeArt& theme) {
  Canvas canvas(kThumbnailSize, kThumbnailSize);
  const Vec2 spots[3] = {{-0.5f, -0.4f}, {0.5f, -0.4f}, {0, 0.46f}};
  const float ring = 0.4f;
  const Color line = theme.tinted ? Color(0.86f, 0.86f, 0.86f) : Hex("#C3CCD6");
  // The first spot is repeated at the end to close the triangle.
  canvas.Fill(Stroke({spots[0], spots[1], spots[2], spots[0]}, 0.05f), line);
  // Index 9 is read without a check, so a theme needs at least ten dots.
  const int pictures[3] = {0, 5, 9};
  for (int i = 0; i < 3; ++i) {
    // Each dot gets a canvas of its own, so that the tint colours its ring and not the lines or
    // the dots already drawn. The theme's picture is added after the tint and keeps its own
    // colours.
    Canvas dot(kThumbnailSize, kThumbnailSize);
    DrawDotRing(dot, {spots[i], ring});
    if (!theme.tinted) dot.Tint(Hex("#AEB9C6"));
    theme.dots[static_cast<size_t>(pictures[i])](dot, {spots[i], ring * kInnerRadius});
    canvas.Draw(dot);
  }
  return canvas.ToImage();
}

void AddThemes(ArtSet& set, ArtRandom& random) {
  for (const ThemeArt& theme : AllThemes(random)) {
    ThemeEntry entry{theme.id, theme.name, theme.tinted, {}, {}};
    // The map starts empty for each theme, so files are never shared between themes. If dots 3 and
    // 7 look the same, both entries name dot_03.png and no dot_07.png is made.
    std::map<uint64_t, std::string> filesByHash;  // identical pictures share one file
    for (size_t i = 0; i < theme.dots.size(); ++i) {
      Image image = Render(kDotSize, theme.dots[i], {{0, 0}, kInnerRadius});
      // The hash must be taken before the image is moved into the set.
      const uint64_t hash = PixelHash(image);
      auto found = filesByHash.find(hash);
      if (found == filesByHash.end()) {
        const std::string file = fmt::format("themes/{}/dot_{:02}.png", theme.name, i);
        found = filesByHash.emplace(hash, file).first;
        set.pictures.push_back({"", file, std::move(image), {0.5f, 0.5f}, 1, 1, theme.tinted});
      }
      // Added for repeats too, so entry.dots has one file per dot, in the theme's order.
      entry.dots.push_back(found->second);
    }
    entry.thumbnail = fmt::format("themes/{}/thumbnail.png", theme.name);
    set.pictures.push_back({"", entry.thumbnail, ThemeThumbnail(theme), {0.5f, 0.5f}, 1, 1, theme.tinted});
    set.themes.push_back(std::move(entry));
  }
}

}  // namespace

ArtSet GenerateArt(uint64_t seed) {
  ArtRandom random(seed);
  ArtSet set;
  set.pictures.push_back({"dot_ring", "art/dot_ring.png", Render(kDotSize, DrawDotRing, {{0, 0}, kRingRadius}), {0.5f, 0.5f}, 1, 1, true});
  AddThemes(set, random);
  auto append = [&set](std::vector<ArtPicture> pictures) {
    for (ArtPicture& picture : pictures) set.pictures.push_back(std::move(picture));
  };
  append(BoardPictures());
  append(EffectPictures(random));
  append(IconPictures());
  set.pictures.push_back(AppIconPicture());
  return set;
}

nlohmann::json ArtManifest(const ArtSet& set) {
  nlohmann::json pictures = nlohmann::json::object();
  for (const ArtPicture& picture : set.pictures) {
    // The manifest is keyed by name, so pictures without one are left out.
    if (picture.name.empty()) continue;
    // Width and height are those of one frame, with the row count rounded up. A 1024 x 768 sheet
    // of 10 frames in 4 columns has (10 + 3) / 4 = 3 rows, so a frame is 256 x 256. A single
    // picture has one column and one row and keeps its full size.
    nlohmann::json entry = {{"file", picture.file},
                            {"width", picture.image.width / picture.columns},
                            {"height", picture.image.height / ((picture.frames + picture.columns - 1) / picture.columns)},
                            {"pivot", {Rounded(picture.pivot.x), Rounded(picture.pivot.y)}},
                            {"tinted", picture.tinted}};
    if (picture.frames > 1) {
      entry["frames"] = picture.frames;
      entry["columns"] = picture.columns;
    }
    pictures[picture.name] = std::move(entry);
  }
  return {{"pictures", std::move(pictures)}};
}

nlohmann::json ThemesManifest(const ArtSet& set) {
  nlohmann::json themes = nlohmann::json::array();
  for (const ThemeEntry& theme : set.themes)
    themes.push_back({{"id", theme.id},
                      {"name", theme.name},
                      {"tinted", theme.tinted},
                      {"thumbnail", theme.thumbnail},
                      {"dots", theme.dots}});
  return {{"defaultThemeId", 0}, {"themes", std::move(themes)}};
}

uint64_t PixelHash(const Image& image) {
  // This is 64-bit FNV-1a, which mixes each byte in before multiplying. Only pixel bytes count,
  // not width or height; AddThemes compares pictures of one size, so that is enough there.
  uint64_t hash = 0xCBF29CE484222325ull;
  for (uint8_t byte : image.pixels) hash = (hash ^ byte) * 0x100000001B3ull;
  return hash;
}

}  // namespace onestroke::art
