// Text rasterising through SDL2_ttf with a font fallback chain: each character goes to the first
// font of the chain that has a glyph for it, so Latin, Vietnamese and Japanese mix in one string.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/Utf8.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace onestroke::sdl {

struct FontFace {
  std::string path;
  long index = 0;  // face inside a collection (.ttc)
};

// Regular and bold faces in fallback order.
struct FontChainFiles {
  std::vector<FontFace> regular;
  std::vector<FontFace> bold;
  // Debian's DejaVu Sans (Latin, Vietnamese) then Noto Sans CJK (Japanese, Korean, Chinese).
  static FontChainFiles Debian();
  // The chain every renderer of the program draws with: Debian's unless the program chose others
  // before its first renderer (the browser version packs its own).
  static const FontChainFiles& Chosen();
  static void Choose(FontChainFiles files);
};

// A rasterised line of text: white glyphs, coverage in alpha, ARGB8888.
struct RasterText {
  SDL_Surface* surface = nullptr;  // owned by the caller; null for empty text or when no font opened
  int width = 0;                   // advance width in pixels
  int height = 0;                  // line box: ascent + descent of the fonts used
  int ascent = 0;                  // baseline, from the top of the line box
};

// Consecutive characters drawn with the same font of the chain.
struct TextRun {
  size_t font = 0;  // index into the chain
  std::string utf8;
};

// Splits text into runs. `provides(font, codepoint)` says whether a font has the glyph. A character
// stays in the current run while its font has it (so spaces, digits and marks do not break a run);
// otherwise it goes to the first font that has it; characters no font has stay in the current run.
template <class Provides>
std::vector<TextRun> SplitTextRuns(std::string_view utf8, size_t fontCount, Provides provides);

class FontChain {
 public:
  explicit FontChain(FontChainFiles files);
  ~FontChain();
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  // False when not even the first face of the chain could be opened (text then draws nothing).
  bool Usable();
  RasterText Rasterise(std::string_view utf8, int pixelSize, bool bold);
  // The line box of an empty string at this size.
  RasterText EmptyLine(int pixelSize, bool bold);

 private:
  TTF_Font* Font(size_t face, int pixelSize, bool bold);
  const std::vector<FontFace>& Faces(bool bold) const { return bold ? _files.bold : _files.regular; }

  // Fonts open at once: each holds its face and glyph cache (about 100 kB), and a fitted label tries
  // many sizes; the drawn text itself is cached by the renderer, so a font is seldom opened again.
  static constexpr size_t kOpenFonts = 8;
  using FontKey = std::tuple<size_t, int, bool>;  // face, pixel size, bold
  struct OpenFont {
    FontKey key;
    TTF_Font* font;
    uint64_t lastUse;
  };

  FontChainFiles _files;
  std::vector<OpenFont> _fonts;                   // the most recently used, at most kOpenFonts
  std::set<std::pair<size_t, bool>> _missing;     // faces that could not be opened (face, bold)
  uint64_t _uses = 0;
};

template <class Provides>
std::vector<TextRun> SplitTextRuns(std::string_view utf8, size_t fontCount, Provides provides) {
  std::vector<TextRun> runs;
  size_t pos = 0;
  while (pos < utf8.size()) {
    const size_t start = pos;
    const char32_t c = NextCodepoint(utf8, pos);
    size_t font = runs.empty() ? 0 : runs.back().font;
    if (!provides(font, c)) {
      for (size_t f = 0; f < fontCount; ++f)
        if (provides(f, c)) {
          font = f;
          break;
        }
    }
    if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
    runs.back().utf8.append(utf8.substr(start, pos - start));
  }
  return runs;
}

}  // namespace onestroke::sdl
