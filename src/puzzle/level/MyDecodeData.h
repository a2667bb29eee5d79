// Scrambled level files: Base64 of the JSON bytes, each XORed with the application identifier's bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace onestroke {

class MyDecodeData {
 public:
  // Unscrambles with the game's key; an empty text when `data` is not Base64. Trimmed at both ends.
  static std::string decrypt(std::string_view data);

  // The game's key: the application identifier build setting, built once.
  static const std::string& KEY_DECODE_GAME();
  // With any key (the level tool's --key). None when `data` is not Base64 or the key is empty.
  static std::optional<std::string> Unscramble(std::string_view data, std::string_view key);
  static std::string Scramble(std::string_view plain, std::string_view key);
};

// `text` without white space at both ends.
std::string_view TrimSpace(std::string_view text);

}  // namespace onestroke
