// Level files: reading a plain or scrambled level text into a LevelData, and writing the plain form.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "puzzle/level/LevelData.h"

namespace onestroke {

// The outcome of reading one level file: the level, or an error text saying what is wrong.
struct LevelReadResult {
  std::shared_ptr<LevelData> level;
  std::string error;  // empty when `level` is set
};

// True when the trimmed text both starts with "{" and ends with "}"; anything else is read as scrambled.
bool IsPlainLevelText(std::string_view text);
// The JSON text of a level file, unscrambled with the game's key when needed (trimmed).
std::string PlainLevelText(std::string_view text);

// Reads a level file's text (plain or scrambled); its id is `packId` + "_" + `fileName`. A level without
// dots or edges, or with a number outside the 32-bit range, is refused.
LevelReadResult ReadLevelText(std::string_view text, const std::string& packId, const std::string& fileName);
// Reads an already parsed level file.
LevelReadResult ReadLevelJson(const nlohmann::json& json, const std::string& packId, const std::string& fileName);

// The plain level file of `level`: compact JSON, keys in a fixed order, "repeat" and "lock" only when set.
std::string WriteLevelJson(const LevelData& level);

}  // namespace onestroke
