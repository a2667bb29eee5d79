// One level pack: its id, localised name, level list, level files, thumbnails and unlock flag.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "puzzle/level/LevelData.h"
#include "widgets/localization/TextLocalizeData.h"

namespace onestroke {

// One level file of a pack: its name (the file name without extension) and its text, held in memory
// or read from `path` the first time the level is parsed.
struct LevelTextAsset {
  std::string name;
  std::string text;
  std::filesystem::path path;  // empty when `text` is the file
};

// Levels are parsed lazily, each file at most once per run; every caller shares one LevelData per level,
// so hint-step flags set on it are seen everywhere. A malformed file is logged once (naming the pack, the
// file and the problem) and its level is left out: GetLevelData gives nullptr, GetAllLevelData skips it.
// Main thread only.
class LevelDataObject {
 public:
  std::string originalId;                        // the pack id; when empty the id comes from the name
  TextLocalizeData packName;                     // display name
  std::string txtLevelsInfo;                     // level ids in play order, separated by ","
  std::vector<LevelTextAsset> txtLevelAssets;    // the i-th file holds the i-th id of the level list
  std::vector<std::filesystem::path> snapshotLevels;  // thumbnails; the first is also the pack's
  bool isNeedPassPreviousPack = true;            // locked until enough of the previous pack is won

  // originalId, or "_" + the display name in the current language.
  std::string GetId() const;
  // The same with the display name in `language`.
  std::string GetId(Language language) const;

  // The level list, parsed on first use (again whenever it is empty).
  const std::vector<LevelInfo>& AllLevelsInfo() const;
  int CountLevels() const { return static_cast<int>(AllLevelsInfo().size()); }

  // The level at `levelIndex`, parsed on first use; nullptr when out of range or malformed.
  std::shared_ptr<LevelData> GetLevelData(int levelIndex) const;
  // Every readable level, in level-list order (a new list each call).
  std::vector<std::shared_ptr<LevelData>> GetAllLevelData() const;
  // The level whose level-list entry is `levelId`; nullptr when absent.
  std::shared_ptr<LevelData> GetLevelById(const std::string& levelId) const;
  // Position of `levelId` in the level list; 0 when absent.
  int indexLevel(const std::string& levelId) const;
  int IndexOfLevelData(const LevelData& levelData) const;
  // "{position + 1})", so the fifth level is "5)".
  std::string GetLevelName(const LevelData& levelData) const;
  std::string GetPackName() const;
  std::string GetPackName(Language language) const;
  bool isNeedDonePreviousPack() const { return isNeedPassPreviousPack; }
  // Thumbnail at (position in the level list) modulo the thumbnail count; the first when the id is not
  // listed; nullptr without thumbnails.
  const std::filesystem::path* LevelSnapshotImg(const std::string& levelId) const;
  const std::filesystem::path* thumbnailPack() const;

  // The file reader: a level file's text with its name; nullptr (and one error line) when the file is
  // malformed.
  std::shared_ptr<LevelData> GetLevelDataByLevelTxtAsset(const LevelTextAsset& asset) const;

 private:
  std::optional<int> FindIndex(const std::string& levelId) const;
  std::shared_ptr<LevelData> Report(const std::string& fileName, const std::string& problem) const;

  mutable std::unordered_map<int, std::shared_ptr<LevelData>> DictLevelsDataByIndex;
  mutable std::set<int> _unreadable;  // indices already reported
  mutable std::vector<LevelInfo> cachedAllLevelInfo;
  mutable std::unordered_map<std::string, int> _indexById;  // first position of each listed id
};

// Splits a level list: trimmed, cut at every ",", pieces of one character or none dropped (not trimmed).
std::vector<LevelInfo> ParseLevelsInfo(std::string_view text);

}  // namespace onestroke
