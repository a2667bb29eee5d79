// Line-break places by character class: spaces and hyphens for alphabetic text, kinsoku for CJK.
#include "platform/ui/LineBreak.h"

#include "platform/core/Utf8.h"

namespace onestroke::ui {
namespace {

enum class Kind {
  Space,
  Alphabetic,  // letters and digits of scripts written with spaces; anything not listed below
  Ideograph,   // Han, hiragana, CJK punctuation and full-width forms: a line may break on either side
  Katakana,    // breaks on either side of a run, never inside one
};

struct CharClass {
  Kind kind = Kind::Alphabetic;
  bool noBreakBefore = false;  // may not start a line
  bool noBreakAfter = false;   // may not end a line
  bool hyphen = false;
  bool digit = false;
};

bool OneOf(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Marks drawn on the character before them: never separated from it.
bool IsCombiningMark(char32_t c) {
  return InRange(c, 0x0300, 0x036F) || InRange(c, 0x1AB0, 0x1AFF) || InRange(c, 0x1DC0, 0x1DFF) ||
         InRange(c, 0x20D0, 0x20FF) || InRange(c, 0xFE00, 0xFE0F) || InRange(c, 0xFE20, 0xFE2F) ||
         InRange(c, 0x3099, 0x309A) || c == 0x200D;
}

// Closing punctuation, small kana, iteration and long-vowel marks: never at the start of a line.
constexpr std::u32string_view kNoBreakBefore =
    U")]}!?,.:;»”’%"
    U"、。，．！？：；」』）】〕〉》〙〗〟］｝｠・ー゠ゝゞヽヾ々〻‐〜～…‥‼⁇⁈⁉｡｣､･ｰﾞﾟ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ";
// Opening brackets and marks: never at the end of a line.
constexpr std::u32string_view kNoBreakAfter = U"([{«“¿¡「『（【〔〈《〘〖〝［｛｟｢";

Kind KindOf(char32_t c) {
  if (c == U' ' || c == U'\t' || c == 0x3000) return Kind::Space;
  if (c == 0x30FB || c == 0xFF65) return Kind::Ideograph;  // the middle dot separates katakana words
  if (InRange(c, 0x30A0, 0x30FF) || InRange(c, 0x31F0, 0x31FF) || InRange(c, 0xFF66, 0xFF9F))
    return Kind::Katakana;
  if (InRange(c, 0x2E80, 0x2FDF) || InRange(c, 0x3001, 0x309F) || InRange(c, 0x3100, 0x312F) ||
      InRange(c, 0x3190, 0x31EF) || InRange(c, 0x3200, 0x4DBF) || InRange(c, 0x4E00, 0x9FFF) ||
      InRange(c, 0xF900, 0xFAFF) || InRange(c, 0xFE30, 0xFE4F) || InRange(c, 0xFF01, 0xFF64) ||
      InRange(c, 0xFFE0, 0xFFE6) || InRange(c, 0x20000, 0x3FFFF))
    return Kind::Ideograph;
  return Kind::Alphabetic;
}

CharClass Classify(char32_t c) {
  return {KindOf(c), OneOf(c, kNoBreakBefore), OneOf(c, kNoBreakAfter), c == U'-' || c == 0x2010,
          c >= U'0' && c <= U'9'};
}

// May a line break before `next`, with `prev` the last character before it (over `spaces`)?
// `hyphenInWord`: `prev` is a hyphen that follows a letter (not a digit: "2026-12" stays whole).
bool BreaksBetween(const CharClass& prev, const CharClass& next, bool spaces, bool hyphenInWord) {
  if (next.noBreakBefore || prev.noBreakAfter) return false;
  if (spaces) return true;
  if (prev.kind == Kind::Katakana && next.kind == Kind::Katakana) return false;
  if (hyphenInWord && next.kind == Kind::Alphabetic && !next.digit) return true;
  return prev.kind != Kind::Alphabetic || next.kind != Kind::Alphabetic;
}

}  // namespace

std::vector<std::string_view> LineBreakPieces(std::string_view paragraph) {
  std::vector<std::string_view> pieces;
  size_t pieceStart = 0;
  size_t pos = 0;
  bool hasPrev = false, spaces = false, hyphenInWord = false;
  CharClass prev;
  while (pos < paragraph.size()) {
    const size_t at = pos;
    const char32_t c = NextCodepoint(paragraph, pos);
    if (IsCombiningMark(c)) continue;
    const CharClass next = Classify(c);
    if (next.kind == Kind::Space) {
      spaces = true;
      continue;
    }
    if (hasPrev && BreaksBetween(prev, next, spaces, hyphenInWord)) {
      pieces.push_back(paragraph.substr(pieceStart, at - pieceStart));
      pieceStart = at;
    }
    hyphenInWord = next.hyphen && hasPrev && !spaces && prev.kind == Kind::Alphabetic && !prev.digit;
    prev = next;
    hasPrev = true;
    spaces = false;
  }
  if (pieceStart < paragraph.size()) pieces.push_back(paragraph.substr(pieceStart));
  return pieces;
}

std::string_view TrimTrailingSpaces(std::string_view piece) {
  constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
  for (;;) {
    if (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
    else if (piece.ends_with(kIdeographicSpace)) piece.remove_suffix(kIdeographicSpace.size());
    else return piece;
  }
}

std::vector<std::string_view> CharacterPieces(std::string_view piece) {
  std::vector<std::string_view> characters;
  size_t start = 0;  // of the last character
  size_t pos = 0;
  while (pos < piece.size()) {
    const size_t at = pos;
    const char32_t c = NextCodepoint(piece, pos);
    if (IsCombiningMark(c) && !characters.empty()) {
      characters.back() = piece.substr(start, pos - start);
    } else {
      characters.push_back(piece.substr(at, pos - at));
      start = at;
    }
  }
  return characters;
}

}  // namespace onestroke::ui
