// Reads content/palettes/palettes.json: the light and dark level palettes (plain and colour-blind) and the
// interface colours.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "puzzle/colors/LevelColorStore.h"
#include "puzzle/colors/UiScreenModeStore.h"

namespace onestroke {

struct Palettes {
  LevelPalette light;
  LevelPalette dark;
  LevelPalette colorBlindLight;  // colour-blind mode's high-contrast palettes
  LevelPalette colorBlindDark;
  UiModeColors interfaceColors;
};

// None (and an error line) when the file is missing or malformed.
std::optional<Palettes> LoadPalettes(const std::filesystem::path& file);
// Checks every colour, that no list is empty, that the light and dark lists are of equal length
// (they are ordered alike; so are the colour-blind pair) and that each interface role has exactly a light and a dark colour.
std::optional<Palettes> ParsePalettes(const nlohmann::json& json, std::string& error);

}  // namespace onestroke
