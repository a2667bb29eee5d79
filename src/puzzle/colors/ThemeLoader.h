// Reads content/themes/themes.json: the dot themes with their pictures and thumbnails.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "puzzle/colors/ThemeDotStore.h"

namespace onestroke {

// None (and an error line) when the file is missing or malformed.
std::optional<std::vector<ThemeDotDataObject>> LoadThemes(const std::filesystem::path& file,
                                                          const RandomIndex& random = UnseededRandomIndex());
// Every theme needs a unique id and at least one picture; the thumbnail is optional.
std::optional<std::vector<ThemeDotDataObject>> ParseThemes(const nlohmann::json& json, std::string& error,
                                                           const RandomIndex& random = UnseededRandomIndex());

}  // namespace onestroke
