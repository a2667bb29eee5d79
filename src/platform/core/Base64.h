// Base64 text of bytes (RFC 4648 alphabet, with padding).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace onestroke {

std::string Base64Encode(std::string_view bytes);
// None when `text` is not padded Base64 (white space inside is skipped).
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace onestroke
