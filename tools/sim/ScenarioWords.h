// Reading the words of a scenario line: numbers, whole numbers and the "takes ..." message.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace onestroke::tool {

// Turns words of a script line into numbers, refusing any that are not a number to the last
// character, such as "12x" or "". Text like "inf" does parse as a double, so the finite check is
// what refuses it.
inline std::optional<double> ParseNumber(const std::string& text) {
  double value = 0;
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Takes a minus sign but no plus sign; a value outside int's range gives nullopt.
inline std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

inline std::string Arity(const std::string& command, const char* wanted) { return command + " takes " + wanted; }

}  // namespace onestroke::tool
