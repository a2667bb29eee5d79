// Base64 text of bytes (RFC 4648 alphabet, with padding).
#include "platform/core/Base64.h"

#include <array>
#include <cstdint>

namespace onestroke {
namespace {

// Converts bytes to Base64 text and back, three bytes to four symbols at a time, through a 24-bit
// group held in an integer. The alphabet is the single source for both directions: the decode
// table is its inverse, built at compile time. Empty input gives empty output either way.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  // -1 marks bytes outside the alphabet, '=' included, so the decoder needs just one test to
  // reject them.
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr auto kDecode = MakeDecodeTable();

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Missing bytes stay zero in the group. The single byte 'M' (0x4D) gives 0x4D0000, whose top
    // symbols are 19 and 16, hence "TQ==".
    uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string symbols;
  symbols.reserve(text.size());
  for (char c : text)
    if (!IsSpace(c)) symbols += c;
  if (symbols.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(symbols.size() / 4 * 3);
  for (size_t i = 0; i < symbols.size(); i += 4) {
    const bool last = i + 4 == symbols.size();
    int padding = 0;
    uint32_t n = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = symbols[i + k];
      // Padding counts only in the last two places of the final group; elsewhere '=' falls through
      // to the table and fails.
      if (c == '=' && last && k >= 2) {
        ++padding;
        n <<= 6;
        continue;
      }
      const int8_t v = kDecode[static_cast<uint8_t>(c)];
      // A symbol after padding, as in "TQ=A", is refused too.
      if (v < 0 || padding > 0) return std::nullopt;
      n = (n << 6) | static_cast<uint32_t>(v);
    }
    out += static_cast<char>((n >> 16) & 0xFF);
    if (padding < 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (padding < 1) out += static_cast<char>(n & 0xFF);
  }
  return out;
}

}  // namespace onestroke
