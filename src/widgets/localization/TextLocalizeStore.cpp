// Reading and validating text set files.
#include "widgets/localization/TextLocalizeStore.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/JsonInput.h"

namespace onestroke {
namespace {

bool IsNote(std::string_view name) { return !name.empty() && name.front() == '_'; }

}  // namespace

TextLocalizeStore::TextLocalizeStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

// Without '/', '\\' or '.', a name cannot lead out of the folder, and it can be split from the
// rest of a key at the first dot. "Menu" is refused for its capital.
bool TextLocalizeStore::IsSetName(std::string_view setName) {
  return !setName.empty() && std::all_of(setName.begin(), setName.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

TextLocalizeStore& TextLocalizeStore::Shared() {
  static TextLocalizeStore store(AppPaths::ContentDir() / "texts");
  return store;
}

// Does not check the name itself; Set and Get do so before they come here.
std::filesystem::path TextLocalizeStore::FileOf(std::string_view setName) const {
  return _folder / (std::string(setName) + ".json");
}

const TextLocalizeStore::TextSet& TextLocalizeStore::Set(std::string_view setName) {
  static const TextSet kNone;
  if (!IsSetName(setName)) return kNone;
  auto it = _sets.find(setName);
  // A failed load is stored as an empty optional, so the file is neither read nor reported again.
  if (it == _sets.end()) it = _sets.emplace(std::string(setName), LoadSet(setName)).first;
  return it->second ? *it->second : kNone;
}

std::optional<TextLocalizeStore::TextSet> TextLocalizeStore::LoadSet(std::string_view setName) const {
  const auto file = FileOf(setName).string();
  // For a problem with the whole file the caller returns this nullopt. For a single bad entry the
  // result is ignored: the line is logged and the rest of the set is kept.
  const auto fail = [&](const std::string& problem) -> std::optional<TextSet> {
    Log::Error(fmt::format("Text file {}: {}", file, problem));
    return std::nullopt;
  };
  const auto text = ReadFile(FileOf(setName), kMaxContentFileBytes);
  if (!text) return fail("cannot be read");
  nlohmann::ordered_json json;
  try {
    json = ParseJsonInput<nlohmann::ordered_json>(*text, kMaxContentFileBytes);
  } catch (const std::exception& e) {  // a syntax error, a number out of range (1e400), too deep
    return fail(fmt::format("not valid JSON ({})", e.what()));
  }
  if (!json.is_object()) return fail("the top level must be an object of texts");

  TextSet texts;
  for (const auto& [name, languages] : json.items()) {
    if (IsNote(name)) continue;
    if (!languages.is_object()) {
      fail(fmt::format("text \"{}\" must be an object of texts by language name", name));
      continue;
    }
    TextLocalizeData data;
    for (const auto& [languageName, value] : languages.items()) {
      if (IsNote(languageName)) continue;
      const auto language = LanguageByName(languageName);
      if (!language) {
        fail(fmt::format("text \"{}\" has an unknown language \"{}\"", name, languageName));
      } else if (!value.is_string()) {
        fail(fmt::format("text \"{}\" in {} must be a string", name, languageName));
      } else {
        data.data.push_back({*language, value.get<std::string>()});
      }
    }
    // Texts without any entry are left out, so every asset in a set has at least one text to fall
    // back to.
    if (data.data.empty()) {
      fail(fmt::format("text \"{}\" has no text in any language", name));
      continue;
    }
    texts.emplace(name, std::move(data));
  }
  return texts;
}

const TextLocalizeData& TextLocalizeStore::Get(std::string_view key) {
  // Only the first dot separates: "menu.play.title" is the name "play.title" in the set "menu".
  // Without a dot, `setName` is the whole key and the test below rejects it.
  const size_t dot = key.find('.');
  const std::string_view setName = key.substr(0, dot);
  if (dot == std::string_view::npos || !IsSetName(setName)) {
    // The check must come before Fallback, which adds the key and thereby marks it as reported.
    if (!_fallbacks.contains(key)) Log::Error(fmt::format("Text key \"{}\" names no text set", key));
    return Fallback(key);
  }
  // Set leaves an entry in _sets for any valid name, even after a failed load, so the find below
  // can be dereferenced.
  const TextSet& texts = Set(setName);
  if (const auto it = texts.find(key.substr(dot + 1)); it != texts.end()) return it->second;
  // A set file that could not be read has logged its own error already.
  if (_sets.find(setName)->second && !_fallbacks.contains(key))
    Log::Error(fmt::format("Text key \"{}\" not found in {}", key, FileOf(setName).string()));
  return Fallback(key);
}

// The key is stored as the text of the default language, which GetText falls back to, so it shows
// in whatever language is current. Map nodes do not move when others are added, so references
// handed out earlier stay valid.
const TextLocalizeData& TextLocalizeStore::Fallback(std::string_view key) {
  auto it = _fallbacks.find(key);
  if (it == _fallbacks.end()) {
    TextLocalizeData data;
    data.data.push_back({data.defaultLanguage, std::string(key)});
    it = _fallbacks.emplace(std::string(key), std::move(data)).first;
  }
  return it->second;
}

std::string TextLocalizeStore::GetText(std::string_view key) { return Get(key).GetText().value_or(""); }

}  // namespace onestroke
