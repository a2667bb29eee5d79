// Text rasterising through SDL2_ttf with a per-character font fallback chain.
#include "platform/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"

namespace onestroke::sdl {

// Turns a line of UTF-8 text into one surface, using several font files when no single one has all
// the glyphs. A chain of files is picked once for the program, and a FontChain takes its own copy,
// opening faces as text asks for them. Rasterise splits the text into runs by glyph coverage,
// renders them separately and joins them on a shared baseline. Lookups go through a small cache
// that closes the least recently used font, so a font pointer is good only until the next lookup.
FontChainFiles FontChainFiles::Debian() {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
  const std::string noto = "/usr/share/fonts/opentype/noto/";
  return {{{dejavu + "DejaVuSans.ttf", 0}, {noto + "NotoSansCJK-Regular.ttc", 0}},
          {{dejavu + "DejaVuSans-Bold.ttf", 0}, {noto + "NotoSansCJK-Bold.ttc", 0}}};
}

namespace {
FontChainFiles& ChosenChain() {
  // Built on first use, so the default is in place whether Choose or Chosen is called first.
  static FontChainFiles chain = FontChainFiles::Debian();
  return chain;
}
}  // namespace

const FontChainFiles& FontChainFiles::Chosen() { return ChosenChain(); }

void FontChainFiles::Choose(FontChainFiles files) { ChosenChain() = std::move(files); }

FontChain::FontChain(FontChainFiles files) : _files(std::move(files)) {
  if (TTF_Init() != 0) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

FontChain::~FontChain() {
  // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
  for (const OpenFont& open : _fonts) TTF_CloseFont(open.font);
  TTF_Quit();
}

TTF_Font* FontChain::Font(size_t face, int pixelSize, bool bold) {
  const FontKey key{face, pixelSize, bold};
  const auto found = std::find_if(_fonts.begin(), _fonts.end(), [&](const OpenFont& open) { return open.key == key; });
  if (found != _fonts.end()) {
    found->lastUse = ++_uses;
    return found->font;
  }
  // The key leaves out the size: a face that failed at one size is not tried again at another,
  // which spares the disk access and a repeated warning.
  if (_missing.contains({face, bold})) return nullptr;
  const FontFace& file = Faces(bold)[face];
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
  if (!font) {
    Log::Warning("Font not found: " + file.path);
    _missing.insert({face, bold});
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (_fonts.size() >= kOpenFonts) {
    // The least recently used goes; callers use a font before asking for the next one.
    const auto oldest = std::min_element(_fonts.begin(), _fonts.end(),
                                         [](const OpenFont& a, const OpenFont& b) { return a.lastUse < b.lastUse; });
    TTF_CloseFont(oldest->font);
    _fonts.erase(oldest);
  }
  _fonts.push_back({key, font, ++_uses});
  return font;
}

bool FontChain::Usable() { return !_files.regular.empty() && Font(0, 16, false) != nullptr; }

RasterText FontChain::EmptyLine(int pixelSize, bool bold) {
  RasterText line;
  if (Faces(bold).empty()) return line;
  if (TTF_Font* font = Font(0, pixelSize, bold)) {
    line.ascent = TTF_FontAscent(font);
    // SDL_ttf gives the descent as a negative number, so subtracting adds it: ascent 15 and
    // descent -4 make a height of 19.
    line.height = TTF_FontAscent(font) - TTF_FontDescent(font);
  }
  return line;
}

// Design: each run is rendered on its own with TTF_RenderUTF8_Blended, then the runs are copied side
// by side into one surface on a common baseline (the tallest ascent). Kerning across a font change is
// lost, which is invisible at run boundaries between scripts.
RasterText FontChain::Rasterise(std::string_view utf8, int pixelSize, bool bold) {
  RasterText out = EmptyLine(pixelSize, bold);
  const size_t faceCount = Faces(bold).size();
  if (utf8.empty() || faceCount == 0 || !Font(0, pixelSize, bold)) return out;
  const auto provides = [&](size_t face, char32_t c) {
    TTF_Font* font = Font(face, pixelSize, bold);
    return font && TTF_GlyphIsProvided32(font, c);
  };
  const std::vector<TextRun> runs = SplitTextRuns(utf8, faceCount, provides);

  struct Piece {
    SDL_Surface* surface;
    int ascent;
  };
  std::vector<Piece> pieces;
  int width = 0, ascent = 0, descent = 0;
  const SDL_Color white{255, 255, 255, 255};
  for (const TextRun& run : runs) {
    TTF_Font* font = Font(run.font, pixelSize, bold);
    // The split may have pushed this face out of the cache, so it can be opened afresh here;
    // should that fail, the first face draws the run.
    if (!font) font = Font(0, pixelSize, bold);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), white);
    if (!surface) continue;
    pieces.push_back({surface, TTF_FontAscent(font)});
    width += surface->w;
    ascent = std::max(ascent, TTF_FontAscent(font));
    descent = std::max(descent, surface->h - TTF_FontAscent(font));
  }
  if (pieces.empty()) return out;
  out.width = width;
  out.ascent = std::max(ascent, out.ascent);
  // Pieces with ascents 15 and 18 and heights 19 and 24 have descents 4 and 6, giving a baseline
  // at 18 and a height of 24; the first piece then starts 3 pixels down. The empty line's box is
  // the minimum, so a line is not shorter than the first face makes it.
  out.height = std::max(out.ascent + descent, out.height);
  out.surface = SDL_CreateRGBSurfaceWithFormat(0, out.width, out.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out.surface) {
    SDL_FillRect(out.surface, nullptr, 0);
    int x = 0;
    for (const Piece& piece : pieces) {
      // Copies colour and alpha unchanged. Blending onto the transparent surface would darken the
      // white of half-covered edge pixels.
      SDL_SetSurfaceBlendMode(piece.surface, SDL_BLENDMODE_NONE);
      SDL_Rect at{x, out.ascent - piece.ascent, piece.surface->w, piece.surface->h};
      SDL_BlitSurface(piece.surface, nullptr, out.surface, &at);
      x += piece.surface->w;
    }
  }
  // Also reached when the joined surface could not be created; the result then carries its
  // measurements with a null surface.
  for (const Piece& piece : pieces) SDL_FreeSurface(piece.surface);
  return out;
}

}  // namespace onestroke::sdl
