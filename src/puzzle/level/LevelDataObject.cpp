// One level pack: lazy level parsing, the level list, ids, names and thumbnails.
#include "puzzle/level/LevelDataObject.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "puzzle/level/LevelFile.h"
#include "puzzle/level/MyDecodeData.h"

namespace onestroke {

// Serves a pack's levels on demand from its stored texts. An id is looked up in the parsed level
// list, the position found there picks the level file, and the parsed level is kept by index, so
// later calls share one object. The list, its id index, the parsed levels and the failed indices
// are mutable caches filled from const methods. Once filled they do not follow changes to the
// public fields, so those must be set before the first lookup.
std::vector<LevelInfo> ParseLevelsInfo(std::string_view text) {
  text = TrimSpace(text);
  std::vector<LevelInfo> list;
  size_t start = 0;
  // With "ab," the last pass starts at 3, the text's length; substr accepts that and gives an
  // empty piece, which is then dropped.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    const std::string_view piece = text.substr(start, comma - start);
    if (piece.size() > 1) list.push_back({std::string(piece)});
    start = comma + 1;
  }
  return list;
}

std::string LevelDataObject::GetPackName(Language language) const {
  return packName.GetText(language).value_or(std::string());
}

std::string LevelDataObject::GetPackName() const { return packName.GetText().value_or(std::string()); }

std::string LevelDataObject::GetId(Language language) const {
  return originalId.empty() ? "_" + GetPackName(language) : originalId;
}

// The result also becomes the prefix of the id of each level read through this pack.
std::string LevelDataObject::GetId() const { return originalId.empty() ? "_" + GetPackName() : originalId; }

const std::vector<LevelInfo>& LevelDataObject::AllLevelsInfo() const {
  if (cachedAllLevelInfo.empty()) {
    cachedAllLevelInfo = ParseLevelsInfo(txtLevelsInfo);
    // The index is rebuilt together with the list, so its positions always belong to the current
    // one.
    _indexById.clear();
    for (size_t i = 0; i < cachedAllLevelInfo.size(); ++i)
      _indexById.emplace(cachedAllLevelInfo[i].id, static_cast<int>(i));
  }
  return cachedAllLevelInfo;
}

std::optional<int> LevelDataObject::FindIndex(const std::string& levelId) const {
  // Called for its side effect: it fills _indexById before the lookup.
  AllLevelsInfo();
  const auto it = _indexById.find(levelId);
  if (it == _indexById.end()) return std::nullopt;
  return it->second;
}

std::shared_ptr<LevelData> LevelDataObject::Report(const std::string& fileName, const std::string& problem) const {
  Log::Error(fmt::format("Bad level file: pack \"{}\", file \"{}\": {}", GetId(), fileName, problem));
  return nullptr;
}

std::shared_ptr<LevelData> LevelDataObject::GetLevelDataByLevelTxtAsset(const LevelTextAsset& asset) const {
  std::optional<std::string> fileText;
  // Text held in memory wins over the path, and text read from the path is not stored back into
  // the asset.
  if (!asset.path.empty() && asset.text.empty()) {
    fileText = ReadFile(asset.path, kMaxContentFileBytes);
    if (!fileText) return Report(asset.name, "the file cannot be read (" + asset.path.string() + ")");
  }
  auto result = ReadLevelText(fileText ? *fileText : asset.text, GetId(), asset.name);
  return result.level ? result.level : Report(asset.name, result.error);
}

std::shared_ptr<LevelData> LevelDataObject::GetLevelData(int levelIndex) const {
  if (const auto it = DictLevelsDataByIndex.find(levelIndex); it != DictLevelsDataByIndex.end()) return it->second;
  // A failed index is remembered, so asking again neither rereads the file nor logs a second line.
  if (_unreadable.count(levelIndex)) return nullptr;
  std::shared_ptr<LevelData> level;
  // Checked against the files, not the level list: ids listed beyond the last file give nullptr.
  if (levelIndex < 0 || levelIndex >= static_cast<int>(txtLevelAssets.size()))
    Log::Error(fmt::format("Pack \"{}\" has no level file at index {}", GetId(), levelIndex));
  else
    level = GetLevelDataByLevelTxtAsset(txtLevelAssets[static_cast<size_t>(levelIndex)]);
  if (!level) {
    _unreadable.insert(levelIndex);
    return nullptr;
  }
  DictLevelsDataByIndex.emplace(levelIndex, level);
  return level;
}

std::vector<std::shared_ptr<LevelData>> LevelDataObject::GetAllLevelData() const {
  std::vector<std::shared_ptr<LevelData>> all;
  const int count = CountLevels();
  all.reserve(static_cast<size_t>(count));
  // Skipped levels close the gap: if index 1 of 3 fails, entry 1 of the result is the level at
  // index 2.
  for (int i = 0; i < count; ++i)
    if (auto level = GetLevelData(i)) all.push_back(std::move(level));
  return all;
}

std::shared_ptr<LevelData> LevelDataObject::GetLevelById(const std::string& levelId) const {
  const auto index = FindIndex(levelId);
  return index ? GetLevelData(*index) : nullptr;
}

int LevelDataObject::indexLevel(const std::string& levelId) const { return FindIndex(levelId).value_or(0); }

int LevelDataObject::IndexOfLevelData(const LevelData& levelData) const { return indexLevel(levelData.id); }

std::string LevelDataObject::GetLevelName(const LevelData& levelData) const {
  return fmt::format("{})", IndexOfLevelData(levelData) + 1);
}

const std::filesystem::path* LevelDataObject::LevelSnapshotImg(const std::string& levelId) const {
  if (snapshotLevels.empty()) return nullptr;
  const auto index = FindIndex(levelId);
  // Position 5 with 3 thumbnails takes number 5 % 3 = 2; the early return above keeps the divisor
  // from being zero.
  return &snapshotLevels[index ? static_cast<size_t>(*index) % snapshotLevels.size() : 0];
}

const std::filesystem::path* LevelDataObject::thumbnailPack() const {
  return snapshotLevels.empty() ? nullptr : &snapshotLevels.front();
}

}  // namespace onestroke
