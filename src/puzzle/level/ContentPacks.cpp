// Loads the shipped packs from content/packs/.
#include "puzzle/level/ContentPacks.h"

#include <algorithm>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/JsonInput.h"

namespace onestroke {
namespace {

using nlohmann::json;

// Reads the pack groups file first, then each pack folder it names, and collects the packs that
// load. The readers hand problems back as text, and LoadContentPacks logs them, so one bad pack
// does not stop the others. Names taken from JSON pass IsPlainName before they are joined to a
// folder path.
std::optional<json> ReadJsonFile(const std::filesystem::path& path, std::string& error) {
  const auto text = ReadFile(path, kMaxContentFileBytes);
  if (!text) {
    error = "cannot read " + path.string();
    return std::nullopt;
  }
  auto root = TryParseJsonInput(*text, nullptr, kMaxContentFileBytes);
  if (!root || !root->is_object()) {
    error = path.string() + " is not a JSON object";
    return std::nullopt;
  }
  return root;
}

// An empty return means success; otherwise it is the error text. Entries read before a bad one
// stay in the output, so the caller must drop the pack on failure.
std::string ReadNames(const json& names, TextLocalizeData& out) {
  if (!names.is_object()) return "\"name\" is not an object of texts by language";
  for (const auto& [languageName, text] : names.items()) {
    const auto language = ParseLanguage(languageName);
    if (!language || !text.is_string()) return "bad name entry \"" + languageName + "\"";
    out.data.push_back({*language, text.get<std::string>()});
  }
  return {};
}

std::string ReadFileList(const json& root, const char* key, const std::filesystem::path& folder,
                         std::vector<std::filesystem::path>& out) {
  // An absent list is allowed and leaves the output untouched, whereas a present one must be an
  // array.
  if (!root.contains(key)) return {};
  const json& list = root[key];
  if (!list.is_array()) return std::string("\"") + key + "\" is not an array";
  for (const auto& entry : list) {
    if (!entry.is_string() || !IsPlainName(entry.get<std::string>()))
      return std::string("\"") + key + "\" holds a bad file name " + JsonForLog(entry);
    out.push_back(folder / entry.get<std::string>());
  }
  return {};
}

}  // namespace

// Accepts a single path component only: "pack1" passes, while "..", "a/b" and "a\b" are refused,
// so a joined path names an entry directly inside its folder.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

PackReadResult ReadPackFolder(const std::filesystem::path& folder) {
  std::string error;
  const auto root = ReadJsonFile(folder / kPackFile, error);
  if (!root) return {nullptr, error};
  auto pack = std::make_shared<LevelDataObject>();
  // Puts the pack file's path in front of each message, so the log shows which pack is at fault.
  const auto fail = [&](const std::string& problem) { return PackReadResult{nullptr, (folder / kPackFile).string() + ": " + problem}; };

  // The keys of the pack file are optional: a missing one keeps the default of LevelDataObject,
  // but one of the wrong type rejects the pack.
  if (const auto it = root->find("originalId"); it != root->end()) {
    if (!it->is_string()) return fail("\"originalId\" is not a string");
    pack->originalId = it->get<std::string>();
  }
  if (const auto it = root->find("name"); it != root->end())
    if (auto e = ReadNames(*it, pack->packName); !e.empty()) return fail(e);
  if (const auto it = root->find("isNeedPassPreviousPack"); it != root->end()) {
    if (!it->is_boolean()) return fail("\"isNeedPassPreviousPack\" is not a boolean");
    pack->isNeedPassPreviousPack = it->get<bool>();
  }
  std::vector<std::filesystem::path> levelFiles;
  if (auto e = ReadFileList(*root, "levelFiles", folder, levelFiles); !e.empty()) return fail(e);
  if (auto e = ReadFileList(*root, "thumbnails", folder, pack->snapshotLevels); !e.empty()) return fail(e);
  // The asset takes its name from the file name without its last extension, so "12.txt" gives
  // "12". The level file is not opened here; its path is kept beside an empty second field.
  for (auto& path : levelFiles) pack->txtLevelAssets.push_back({path.stem().string(), {}, path});

  // Unlike the optional keys, this file is required, and its text is stored without being parsed.
  const auto list = ReadFile(folder / kLevelListFile, kMaxContentFileBytes);
  if (!list) return {nullptr, "cannot read " + (folder / kLevelListFile).string()};
  pack->txtLevelsInfo = *list;
  return {pack, {}};
}

PackGroupFolders ReadPackGroups(const std::filesystem::path& packsDir) {
  PackGroupFolders folders;
  const auto root = ReadJsonFile(packsDir / kPackGroupsFile, folders.error);
  if (!root) return folders;
  // Folders listed before a bad entry stay in the output, so a result with an error can still hold
  // usable folders.
  const auto readList = [&](const char* key, std::vector<std::filesystem::path>& out) {
    const auto it = root->find(key);
    if (it == root->end() || !it->is_array()) {
      folders.error = std::string("\"") + key + "\" is not a list of pack folders";
      return;
    }
    for (const auto& name : *it) {
      if (!name.is_string() || !IsPlainName(name.get<std::string>())) {
        folders.error = std::string("\"") + key + "\" holds a bad folder name " + JsonForLog(name);
        return;
      }
      out.push_back(packsDir / name.get<std::string>());
    }
  };
  readList("normal", folders.normal);
  readList("daily", folders.daily);
  const auto tutorial = root->find("tutorial");
  // The tutorial is one folder name, not a list, and its path stays empty when the name is missing
  // or refused.
  if (tutorial == root->end() || !tutorial->is_string() || !IsPlainName(tutorial->get<std::string>()))
    folders.error = "\"tutorial\" does not name a pack folder";
  else
    folders.tutorial = packsDir / tutorial->get<std::string>();
  return folders;
}

ContentPacks LoadContentPacks(const std::filesystem::path& contentDir) {
  ContentPacks content;
  const auto folders = ReadPackGroups(contentDir / "packs");
  // Loading goes on after this error with whatever folders were read; if the groups file itself
  // failed, there are none.
  if (!folders.error.empty()) Log::Error("Pack groups: " + folders.error);
  const auto load = [](const std::filesystem::path& folder) {
    auto result = ReadPackFolder(folder);
    if (!result.pack) Log::Error("Pack not loaded: " + result.error);
    return result.pack;
  };
  // Packs keep the order of the groups file, and a pack that fails leaves no gap, so later ones
  // move up a place.
  for (const auto& folder : folders.normal)
    if (auto pack = load(folder)) content.normal.listPacks.push_back(std::move(pack));
  for (const auto& folder : folders.daily)
    if (auto pack = load(folder)) content.daily.listPacks.push_back(std::move(pack));
  // An empty path means no tutorial was named, so no load is tried.
  if (!folders.tutorial.empty()) content.tutorial = load(folders.tutorial);
  return content;
}

}  // namespace onestroke
