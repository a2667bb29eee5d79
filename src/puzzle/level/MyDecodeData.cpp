// Scrambled level files: Base64 and a repeating XOR key.
#include "puzzle/level/MyDecodeData.h"

#include "BuildSettings.h"
#include "platform/core/Base64.h"

namespace onestroke {
namespace {

// Scrambles and unscrambles level text with one XOR pass, which undoes itself when run again with
// the same key. Scrambling applies it before Base64, unscrambling after decoding. The key repeats
// over the data and must not be empty.
std::string XorWithKey(std::string bytes, std::string_view key) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
  return bytes;
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f'; }

}  // namespace

std::string_view TrimSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

const std::string& MyDecodeData::KEY_DECODE_GAME() {
  static const std::string key = build::kAppId;
  return key;
}

std::optional<std::string> MyDecodeData::Unscramble(std::string_view data, std::string_view key) {
  // XorWithKey takes a remainder by the key's length, which must not be zero.
  if (key.empty()) return std::nullopt;
  auto bytes = Base64Decode(TrimSpace(data));
  if (!bytes) return std::nullopt;
  // Trimmed again, because white space inside the scrambled text shows only after the XOR.
  return std::string(TrimSpace(XorWithKey(std::move(*bytes), key)));
}

std::string MyDecodeData::Scramble(std::string_view plain, std::string_view key) {
  return Base64Encode(XorWithKey(std::string(plain), key));
}

std::string MyDecodeData::decrypt(std::string_view data) {
  // Failure and an empty plain text look the same to the caller.
  return Unscramble(data, KEY_DECODE_GAME()).value_or(std::string());
}

}  // namespace onestroke
