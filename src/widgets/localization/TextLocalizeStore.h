// The game's texts, read from one JSON file per text set under content/texts/ and found by key.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "widgets/localization/TextLocalizeData.h"

namespace onestroke {

// A key is "<set>.<name>": the set is the file "<set>.json", the name a key of its top-level object,
// whose value maps language names to texts, for example {"English": "Undo", "Vietnamese": "Hoàn tác"}.
// Members whose name starts with "_" are notes for translators and are skipped.
//
// Sets are read the first time one of their keys is asked for. A set file that is missing or malformed,
// and a key that no file defines, give an error line (once) naming the file and the problem; the text
// then falls back to the key itself, so the screen shows something a tester can report.
class TextLocalizeStore {
 public:
  using TextSet = std::map<std::string, TextLocalizeData, std::less<>>;

  explicit TextLocalizeStore(std::filesystem::path folder);
  // The store of the shipped content, under AppPaths::ContentDir().
  static TextLocalizeStore& Shared();

  // The text asset of `key`; the reference stays valid as long as the store.
  const TextLocalizeData& Get(std::string_view key);
  // The text of `key` in the player's current language.
  std::string GetText(std::string_view key);
  // Every text of a set by name (without the set prefix); empty when the file could not be read
  // or `setName` is not a set name.
  const TextSet& Set(std::string_view setName);
  // Set names become file names: only lower-case letters, digits, '_' and '-'.
  static bool IsSetName(std::string_view setName);

  const std::filesystem::path& Folder() const { return _folder; }
  std::filesystem::path FileOf(std::string_view setName) const;

 private:
  // None when the file is missing or malformed (logged).
  std::optional<TextSet> LoadSet(std::string_view setName) const;
  const TextLocalizeData& Fallback(std::string_view key);

  std::filesystem::path _folder;
  std::map<std::string, std::optional<TextSet>, std::less<>> _sets;  // every set asked for, also failed ones
  std::map<std::string, TextLocalizeData, std::less<>> _fallbacks;  // by full key
};

}  // namespace onestroke
