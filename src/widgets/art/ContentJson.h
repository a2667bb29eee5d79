// Reading one JSON file of the shipped content, with the failure logged.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace onestroke {

// The parsed file; none (and an error line naming the file) when it is missing or not JSON.
std::optional<nlohmann::json> ReadContentJson(const std::filesystem::path& file);

void LogContentError(const std::filesystem::path& file, const std::string& error);

// Reads `file` and hands its JSON to `parse(json, error)`, which returns an optional result; a failure
// is logged with the file's name and the parser's error.
template <class Parse>
auto LoadContentJson(const std::filesystem::path& file, Parse parse)
    -> decltype(parse(std::declval<const nlohmann::json&>(), std::declval<std::string&>())) {
  const auto json = ReadContentJson(file);
  if (!json) return std::nullopt;
  std::string error;
  auto result = parse(*json, error);
  if (!result) LogContentError(file, error);
  return result;
}

}  // namespace onestroke
