// A preview of the whole art set on one image, for the artist's eye (not shipped).
#include "art/ContactSheet.h"

#include <algorithm>

namespace onestroke::tool {
namespace {

// Lays a whole art set out on one grid, drawn twice: on a light ground in the top half and a dark
// one below. Each half starts with a row per theme, its dots over the ring and its thumbnail at
// the right, followed by the named pictures and then the single frames of sprite sheets.
// ContactSheet counts the cells first, because the image is sized before anything is drawn; Blit
// then scales, tints and blends one picture or frame into its cell.
constexpr int kCell = 150;
// The column just past these holds the theme thumbnails, so a theme's dots stay clear of them up
// to 14.
constexpr int kColumns = 14;

const Color kSamples[] = {Color::FromHex("#FF6B6B"), Color::FromHex("#4D8DFF"), Color::FromHex("#2ECC8F"),
                          Color::FromHex("#FFA62B"), Color::FromHex("#9B5DE5")};

struct Area {
  int x, y, width, height;
};

// Draws the `area` of `src` scaled into the square cell at (x, y), multiplied by `tint`, over what is there.
void Blit(Image& dst, const Image& src, Area area, int x, int y, int size, Color tint) {
  // Source pixels per sheet pixel; the longer side fills the cell. A 300x150 area at size 150
  // gives scale 2, w 150 and h 75, and oy lies 37 below y.
  const float scale = static_cast<float>(std::max(area.width, area.height)) / static_cast<float>(size);
  const int w = static_cast<int>(static_cast<float>(area.width) / scale);
  const int h = static_cast<int>(static_cast<float>(area.height) / scale);
  const int ox = x + (size - w) / 2, oy = y + (size - h) / 2;
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      const int px = ox + i, py = oy + j;
      if (px < 0 || py < 0 || px >= dst.width || py >= dst.height) continue;
      // Samples at the pixel's centre; min keeps rounding from reaching into the neighbouring
      // frame of a sprite sheet.
      Color s = src.At(area.x + std::min(area.width - 1, static_cast<int>((static_cast<float>(i) + 0.5f) * scale)),
                       area.y + std::min(area.height - 1, static_cast<int>((static_cast<float>(j) + 0.5f) * scale)));
      s = {s.r * tint.r, s.g * tint.g, s.b * tint.b, s.a * tint.a};
      const Color d = dst.At(px, py);
      dst.Set(px, py, {s.r * s.a + d.r * (1 - s.a), s.g * s.a + d.g * (1 - s.a), s.b * s.a + d.b * (1 - s.a), 1});
    }
  }
}

void Blit(Image& dst, const Image& src, int x, int y, int size, Color tint) {
  Blit(dst, src, {0, 0, src.width, src.height}, x, y, size, tint);
}

const art::ArtPicture* Find(const art::ArtSet& set, const std::string& file) {
  for (const auto& p : set.pictures)
    if (p.file == file) return &p;
  return nullptr;
}

}  // namespace

Image ContactSheet(const art::ArtSet& set) {
  const art::ArtPicture* ring = nullptr;
  std::vector<const art::ArtPicture*> named;
  int frameCells = 0;  // sprite sheets are also shown frame by frame
  for (const auto& p : set.pictures) {
    if (p.name == "dot_ring") ring = &p;
    if (!p.name.empty()) named.push_back(&p);
    if (p.frames > 1) frameCells += p.frames;
  }
  const int themeRows = static_cast<int>(set.themes.size());
  // Frames start on a fresh row, so the rounded-up total gets one more row. With 15 named pictures
  // and 13 frames, 55 / 14 gives 3: two rows of pictures and one of frames, where 28 / 14 would
  // give 2.
  const int namedRows = (static_cast<int>(named.size()) + frameCells + 2 * kColumns - 1) / kColumns;
  const int half = (themeRows + namedRows) * kCell;
  Image sheet(kColumns * kCell + kCell, half * 2, Color::FromHex("#F4F5F9"));
  for (int y = half; y < half * 2; ++y)
    for (int x = 0; x < sheet.width; ++x) sheet.Set(x, y, Color::FromHex("#16181D"));

  for (int ground = 0; ground < 2; ++ground) {
    int row = ground * (themeRows + namedRows);
    for (const auto& theme : set.themes) {
      for (size_t i = 0; i < theme.dots.size(); ++i) {
        const Color tint = kSamples[(i + static_cast<size_t>(row)) % std::size(kSamples)];
        const int x = static_cast<int>(i) * kCell, y = row * kCell;
        if (ring) Blit(sheet, ring->image, x + 8, y + 8, kCell - 16, tint);
        if (const auto* dot = Find(set, theme.dots[i])) Blit(sheet, dot->image, x + 8, y + 8, kCell - 16, theme.tinted ? tint : Color::White());
      }
      if (const auto* thumb = Find(set, theme.thumbnail))
        Blit(sheet, thumb->image, kColumns * kCell, row * kCell, kCell, theme.tinted ? kSamples[1] : Color::White());
      ++row;
    }
    for (size_t i = 0; i < named.size(); ++i) {
      const int x = static_cast<int>(i % kColumns) * kCell, y = (row + static_cast<int>(i / kColumns)) * kCell;
      const Color tint = named[i]->tinted ? kSamples[i % std::size(kSamples)] : Color::White();
      Blit(sheet, named[i]->image, x + 8, y + 8, kCell - 16, tint);
    }
    // Rounds up to a full row: 15 named pictures make the frames start at cell 28.
    int cell = static_cast<int>((named.size() + kColumns - 1) / kColumns * kColumns);
    for (const auto* sheetPicture : named) {
      // Runs for single pictures as well, so a named picture needs at least one column and one
      // frame, or these divisions are by zero.
      const int w = sheetPicture->image.width / sheetPicture->columns;
      const int h = sheetPicture->image.height / ((sheetPicture->frames + sheetPicture->columns - 1) / sheetPicture->columns);
      for (int f = 0; f < sheetPicture->frames && sheetPicture->frames > 1; ++f, ++cell)
        Blit(sheet, sheetPicture->image, {f % sheetPicture->columns * w, f / sheetPicture->columns * h, w, h},
             cell % kColumns * kCell, (row + cell / kColumns) * kCell, kCell, kSamples[3]);
    }
  }
  return sheet;
}

}  // namespace onestroke::tool
