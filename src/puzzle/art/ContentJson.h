// Reading one JSON file of the shipped content, with the failure logged.
#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

namespace onestroke {

// The parsed file; none (and an error line naming the file) when it is missing or not JSON.
std::optional<nlohmann::json> ReadContentJson(const std::filesystem::path& file);

}  // namespace onestroke
