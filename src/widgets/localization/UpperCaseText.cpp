// Upper-casing of UTF-8 text without the process locale.
//
// The standard library's towupper depends on the locale the process was started with, which may be
// "C" and then leaves every accented letter alone. The capitals needed by the game's texts all sit in
// a few blocks where lower and upper case are a fixed offset or adjacent code points, so a small
// range table covers them: each code point is decoded, mapped and encoded again.
#include "widgets/localization/UpperCaseText.h"

namespace onestroke {
namespace {

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Within a block of case pairs, the lower-case letter of each pair is the odd (or even) code point.
char32_t PairUpper(char32_t c, bool lowerIsOdd) { return (c % 2 == 1) == lowerIsOdd ? c - 1 : c; }

char32_t UpperOf(char32_t c) {
  if (In(c, U'a', U'z')) return c - 0x20;
  if (c < 0x80) return c;
  if (In(c, 0xE0, 0xFE) && c != 0xF7) return c - 0x20;                 // Latin-1 à..þ
  if (c == 0xFF) return 0x178;                                           // ÿ
  if (c == 0x131) return U'I';                                           // dotless ı
  if (c == 0x17F) return U'S';                                           // long s
  if (c == 0x149) return c;                                              // ŉ has no capital
  if (In(c, 0x139, 0x148) || In(c, 0x179, 0x17E)) return PairUpper(c, false);
  if (In(c, 0x100, 0x177)) return PairUpper(c, true);                    // Latin Extended-A
  if (c == 0x1A1 || c == 0x1B0) return c - 1;                            // Vietnamese ơ, ư
  if (In(c, 0x1CD, 0x1DC)) return PairUpper(c, false);                   // pinyin ǎ ǐ ǒ ǔ ǖ ...
  if (In(c, 0x1E00, 0x1E95) || In(c, 0x1EA0, 0x1EFF)) return PairUpper(c, true);  // Vietnamese ạ..ỹ
  if (c == 0x3C2) return 0x3A3;                                          // final sigma
  if (In(c, 0x3B1, 0x3C9)) return c - 0x20;                              // Greek α..ω
  if (In(c, 0x430, 0x44F)) return c - 0x20;                              // Cyrillic а..я
  if (In(c, 0x450, 0x45F)) return c - 0x50;                              // Cyrillic ѐ..џ
  if (In(c, 0x460, 0x481) || In(c, 0x48A, 0x4BF)) return PairUpper(c, true);  // ѡ, ґ, ...
  return c;
}

// Decodes one well-formed UTF-8 sequence at `text[i]`; returns its length, 0 when malformed.
size_t Decode(std::string_view text, size_t i, char32_t& out) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[length] || c > 0x10FFFF || In(c, 0xD800, 0xDFFF)) return 0;
  out = c;
  return length;
}

void Encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string UpperCaseText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const size_t length = Decode(utf8, i, c);
    if (length == 0) {
      out += utf8[i++];  // malformed byte: kept
      continue;
    }
    Encode(UpperOf(c), out);
    i += length;
  }
  return out;
}

}  // namespace onestroke
