// Loads the shipped packs from content/packs/: the normal group, the daily-challenge group and the tutorial.
//
// Layout (the level tool reads and writes the same):
//   packs/groups.json        {"normal": [folder, ...], "daily": [12 folders, January first], "tutorial": folder}
//   packs/<folder>/pack.json {"originalId", "name": {"English": ..., ...}, "isNeedPassPreviousPack",
//                             "levelFiles": [file, ...], "thumbnails": [file, ...] (optional)}
//   packs/<folder>/levels.txt the level list (ids separated by ",")
//   packs/<folder>/<file>    one level file each, plain JSON or scrambled
// Only the small pack files are read here; level files are read when their level is first asked for.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/level/LevelDataObject.h"
#include "puzzle/level/PackGroupStore.h"

namespace onestroke {

inline constexpr const char* kPackGroupsFile = "groups.json";
inline constexpr const char* kPackFile = "pack.json";
inline constexpr const char* kLevelListFile = "levels.txt";

struct PackReadResult {
  std::shared_ptr<LevelDataObject> pack;
  std::string error;  // empty when `pack` is set
};

// Reads one pack folder (pack.json and levels.txt; the level files stay unread).
PackReadResult ReadPackFolder(const std::filesystem::path& folder);

// The folders named by packs/groups.json.
struct PackGroupFolders {
  std::vector<std::filesystem::path> normal;
  std::vector<std::filesystem::path> daily;
  std::filesystem::path tutorial;
  std::string error;  // empty when the file was read
};
PackGroupFolders ReadPackGroups(const std::filesystem::path& packsDir);

struct ContentPacks {
  PackGroupStore normal;
  PackGroupStore daily;
  std::shared_ptr<LevelDataObject> tutorial;  // nullptr when it cannot be read
};

// Every shipped pack of `contentDir` (usually AppPaths::ContentDir()). A pack that cannot be read is
// logged as an error and left out of its group; the game goes on with the others.
ContentPacks LoadContentPacks(const std::filesystem::path& contentDir);

// True for a plain file or folder name: not empty, no separator, not "." or "..".
bool IsPlainName(const std::string& name);

}  // namespace onestroke
