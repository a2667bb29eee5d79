// Reading JSON that comes from outside the program (stored files, content, server answers): bounded
// in size and in nesting depth, so no input can exhaust the stack or the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace onestroke {

// Our formats nest a handful of levels; anything deeper is damaged input (and the recursive copy and
// dump of such a value would overflow the stack).
inline constexpr int kJsonMaxDepth = 16;
// The largest JSON text read at all; each reader may set a smaller cap fit for its kind.
inline constexpr size_t kJsonMaxBytes = size_t{16} << 20;

// A JSON number as an int: a whole number that fits 32 bits, or none (a fraction, 2e76, beyond the range).
inline std::optional<int> JsonIntOf(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() > uint64_t{INT32_MAX}) return std::nullopt;
  } else if (!value.is_number_integer() || value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX) {
    return std::nullopt;
  }
  return value.get<int>();
}

struct JsonInputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses `text` (no longer than maxBytes, no deeper than maxDepth); throws JsonInputError when it is too
// long or too deep and nlohmann's parse_error when it is not JSON.
template <class Json = nlohmann::json>
Json ParseJsonInput(std::string_view text, size_t maxBytes = kJsonMaxBytes, int maxDepth = kJsonMaxDepth) {
  if (text.size() > maxBytes)
    throw JsonInputError("JSON text of " + std::to_string(text.size()) + " bytes, over the cap of " +
                         std::to_string(maxBytes));
  typename Json::parser_callback_t limitDepth = [maxDepth](int depth, nlohmann::json::parse_event_t event, Json&) {
    if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
        depth >= maxDepth)
      throw JsonInputError("JSON nested deeper than " + std::to_string(maxDepth) + " levels");
    return true;
  };
  return Json::parse(text, limitDepth);
}

// The same without exceptions: the value, or nothing with `error` (when given) saying why.
template <class Json = nlohmann::json>
std::optional<Json> TryParseJsonInput(std::string_view text, std::string* error = nullptr,
                                      size_t maxBytes = kJsonMaxBytes, int maxDepth = kJsonMaxDepth) {
  try {
    return ParseJsonInput<Json>(text, maxBytes, maxDepth);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

// A value for a log line, short whatever the input: a number, boolean or null as written, a text cut
// to a few dozen characters, a container as its kind and size.
std::string JsonForLog(const nlohmann::json& value);
std::string JsonForLog(const nlohmann::ordered_json& value);

}  // namespace onestroke
