// Reads content/themes/themes.json: the dot themes with their pictures and thumbnails.
#include "puzzle/colors/ThemeLoader.h"

#include <set>

#include "widgets/art/ContentJson.h"

namespace onestroke {
namespace {

// Builds the dot themes from JSON and stops at the first entry that breaks a rule, so the caller
// gets the full list or none. ParseThemes checks the outer list and the uniqueness of ids, while
// ReadTheme checks one entry and builds it. Each theme is given the caller's random source.
std::optional<ThemeDotDataObject> ReadTheme(const nlohmann::json& item, std::string& error, const RandomIndex& random) {
  if (!item.is_object() || !item.contains("id") || !item["id"].is_number_integer()) {
    error = "a theme has no whole-number \"id\"";
    return std::nullopt;
  }
  const int id = item["id"].get<int>();
  const std::string where = "theme " + std::to_string(id);
  if (!item.contains("dots") || !item["dots"].is_array() || item["dots"].empty()) {
    error = where + " has no \"dots\" pictures";
    return std::nullopt;
  }
  std::vector<Picture> dots;
  for (const auto& dot : item["dots"]) {
    if (!dot.is_string() || dot.get<std::string>().empty()) {
      error = where + " lists a picture that is not a file name";
      return std::nullopt;
    }
    dots.push_back({dot.get<std::string>()});
  }
  std::optional<Picture> thumbnail;
  // A thumbnail that is not a string counts as absent rather than as an error.
  if (item.contains("thumbnail") && item["thumbnail"].is_string()) thumbnail = Picture{item["thumbnail"].get<std::string>()};
  // A missing name or tint flag takes its default, but one of the wrong type makes value() throw,
  // which ParseThemes catches.
  return ThemeDotDataObject(id, item.value("name", std::string()), item.value("tinted", false), std::move(dots),
                            std::move(thumbnail), random);
}

}  // namespace

std::optional<std::vector<ThemeDotDataObject>> ParseThemes(const nlohmann::json& json, std::string& error,
                                                           const RandomIndex& random) {
  error.clear();
  if (!json.is_object() || !json.contains("themes") || !json["themes"].is_array() || json["themes"].empty()) {
    error = "no \"themes\" list";
    return std::nullopt;
  }
  std::vector<ThemeDotDataObject> themes;
  std::set<int> ids;
  // Turns a JSON type error from any entry into an ordinary error text, so it does not escape to
  // the caller.
  try {
    for (const auto& item : json["themes"]) {
      auto theme = ReadTheme(item, error, random);
      if (!theme) return std::nullopt;
      // insert reports false in second when the id is already in the set, so a repeated id rejects
      // the whole list.
      if (!ids.insert(theme->id).second) {
        error = "two themes have the id " + std::to_string(theme->id);
        return std::nullopt;
      }
      themes.push_back(std::move(*theme));
    }
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  return themes;
}

std::optional<std::vector<ThemeDotDataObject>> LoadThemes(const std::filesystem::path& file, const RandomIndex& random) {
  return LoadContentJson(file, [&random](const nlohmann::json& json, std::string& error) {
    return ParseThemes(json, error, random);
  });
}

}  // namespace onestroke
