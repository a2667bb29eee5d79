// Reads content/palettes/palettes.json: the light and dark level palettes (plain and colour-blind) and the
// interface colours.
#include "puzzle/colors/PaletteLoader.h"

#include <cctype>

#include "widgets/art/ContentJson.h"

namespace onestroke {
namespace {

// Turns the palette JSON into a complete Palettes value, or into nothing plus one error text.
// ParsePalettes passes the same error string through ReadPalette and ColorList, and a reader that
// finds it already set does no work, so the first problem is the one reported. Once the lists are
// read, their lengths are compared, because colours are later looked up by position.
bool IsHexColor(const std::string& text) {
  // The length counts the '#', so 7 means six digits and 9 adds two more for alpha.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  for (size_t i = 1; i < text.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  // The cast above matters because isxdigit is undefined for negative values, which a non-ASCII
  // byte can give where char is signed.
  return true;
}

// The colour list at `key` of `parent`; sets `error` (naming `where`) when it is absent, empty or bad.
std::vector<Color> ColorList(const nlohmann::json& parent, const char* key, const std::string& where, std::string& error) {
  std::vector<Color> colors;
  // Keeps the earlier message when a previous list has already failed.
  if (!error.empty()) return colors;
  if (!parent.is_object() || !parent.contains(key) || !parent[key].is_array() || parent[key].empty()) {
    error = where + "." + key + " must be a list of colours";
    return colors;
  }
  for (const auto& item : parent[key]) {
    // The type is tested first, as get<std::string>() throws on an item that is not a string.
    if (!item.is_string() || !IsHexColor(item.get<std::string>())) {
      error = where + "." + key + " holds " + item.dump() + ", not a \"#RRGGBB\" or \"#RRGGBBAA\" colour";
      return {};
    }
    colors.push_back(Color::FromHex(item.get<std::string>().c_str()));
  }
  return colors;
}

LevelPalette ReadPalette(const nlohmann::json& level, const char* mode, std::string& error) {
  const nlohmann::json empty;
  // A missing mode falls back to a null value, which ColorList then reports as a missing list. The
  // contains test must come first, since a const lookup of an absent key is not allowed.
  const nlohmann::json& palette = level.is_object() && level.contains(mode) ? level[mode] : empty;
  const std::string where = std::string("level.") + mode;
  LevelPalette result;
  result.dots = ColorList(palette, "dots", where, error);
  result.waysInActive = ColorList(palette, "waysInActive", where, error);
  return result;
}

}  // namespace

std::optional<Palettes> ParsePalettes(const nlohmann::json& json, std::string& error) {
  error.clear();
  const nlohmann::json empty;
  const nlohmann::json& level = json.is_object() && json.contains("level") ? json["level"] : empty;
  const nlohmann::json& ui = json.is_object() && json.contains("interface") ? json["interface"] : empty;
  Palettes palettes;
  palettes.light = ReadPalette(level, "light", error);
  palettes.dark = ReadPalette(level, "dark", error);
  palettes.colorBlindLight = ReadPalette(level, "colorBlindLight", error);
  palettes.colorBlindDark = ReadPalette(level, "colorBlindDark", error);
  const auto alike = [](const LevelPalette& a, const LevelPalette& b) {
    // LevelColorStore reuses a position after a mode switch. With 6 light dots and 5 dark ones,
    // position 5 would wrap to 0 and land on another hue.
    return a.dots.size() == b.dots.size() && a.waysInActive.size() == b.waysInActive.size();
  };
  if (error.empty() && !alike(palettes.light, palettes.dark))
    error = "the light and dark palettes must list as many colours each";
  if (error.empty() && !alike(palettes.colorBlindLight, palettes.colorBlindDark))
    error = "the colour-blind light and dark palettes must list as many colours each";

  UiModeColors& c = palettes.interfaceColors;
  // Pairs each key with the address of its list inside the result, so the loop fills the roles in
  // place.
  const std::pair<const char*, std::vector<Color>*> roles[] = {
      {"ColorsBackground", &c.ColorsBackground},   {"ColorsBackgroundTopbar", &c.ColorsBackgroundTopbar},
      {"ColorsBackgDialog", &c.ColorsBackgDialog}, {"ColorsText1", &c.ColorsText1},
      {"ColorsText2", &c.ColorsText2},             {"ColorsCircleBkgBtn", &c.ColorsCircleBkgBtn},
      {"ColorsCardSquareBtn", &c.ColorsCardSquareBtn}, {"ColorsDividers", &c.ColorsDividers},
  };
  for (const auto& [key, list] : roles) {
    *list = ColorList(ui, key, "interface", error);
    if (error.empty() && list->size() != 2) error = std::string("interface.") + key + " must hold a light and a dark colour";
  }
  // A partly filled result is never returned.
  if (!error.empty()) return std::nullopt;
  return palettes;
}

std::optional<Palettes> LoadPalettes(const std::filesystem::path& file) {
  return LoadContentJson(file, [](const nlohmann::json& json, std::string& error) { return ParsePalettes(json, error); });
}

}  // namespace onestroke
