// The whole generated art set: every picture with its file under content/, and the two manifests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace onestroke::art {

inline constexpr uint64_t kDefaultArtSeed = 20261223;

struct ArtPicture {
  std::string name;  // the name the game asks for ("arrow", "number_3"); empty for theme pictures
  std::string file;  // path under content/, e.g. "art/arrow.png"
  Image image;
  Vec2 pivot = {0.5f, 0.5f};  // the anchor point, 0..1 from the top-left corner
  int frames = 1;             // sprite sheets: number of frames, laid out row by row
  int columns = 1;            // sprite sheets: frames per row
  bool tinted = false;        // drawn in white and grey, to be coloured at run time
};

struct ThemeEntry {
  int id = 0;
  std::string name;
  bool tinted = false;             // white pictures coloured with the level's dot colour
  std::vector<std::string> dots;   // files, in picture order
  std::string thumbnail;           // file
};

struct ArtSet {
  std::vector<ArtPicture> pictures;  // every file to write, theme pictures included
  std::vector<ThemeEntry> themes;
};

// Draws everything; the same seed gives byte-identical pictures.
ArtSet GenerateArt(uint64_t seed);

// content/art.json: the named pictures (everything but the theme pictures), by name.
nlohmann::json ArtManifest(const ArtSet& set);
// content/themes/themes.json: the dot themes with their pictures and thumbnails.
nlohmann::json ThemesManifest(const ArtSet& set);

// FNV-1a of the pixels: a short fingerprint of a picture.
uint64_t PixelHash(const Image& image);

}  // namespace onestroke::art
