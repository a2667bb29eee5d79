// The named pictures of content/art.json (arrow, badges, hand, effects, icons), found by name.
#include "widgets/art/ArtCatalog.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "widgets/art/ContentJson.h"

namespace onestroke {

// Turns the JSON manifest into a map of named entries, all or nothing: one bad entry discards the
// whole catalog. Load passes the file's JSON to Parse, which fills a new catalog through
// ReadEntries and takes a non-empty error string as failure. ArtSprite looks names up in the
// cached catalog of ShippedArt.
std::string art_names::Number(int value) { return "number_" + std::to_string(value); }

std::optional<ArtCatalog> ArtCatalog::Load(const std::filesystem::path& manifest) {
  return LoadContentJson(manifest, [](const nlohmann::json& json, std::string& error) { return Parse(json, error); });
}

std::optional<ArtCatalog> ArtCatalog::Parse(const nlohmann::json& json, std::string& error) {
  if (!json.is_object() || !json.contains("pictures") || !json["pictures"].is_object()) {
    error = "no \"pictures\" object";
    return std::nullopt;
  }
  ArtCatalog catalog;
  try {
    // The JSON library throws when a present value has the wrong type, such as a width of "64" in
    // quotes; the catch turns that into an ordinary parse error.
    catalog.ReadEntries(json["pictures"], error);
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
  }
  // `error` must be empty on entry, since leftover text would reject a good manifest.
  if (!error.empty()) return std::nullopt;
  return catalog;
}

void ArtCatalog::ReadEntries(const nlohmann::json& pictures, std::string& error) {
  for (const auto& [name, item] : pictures.items()) {
    if (!item.is_object() || !item.contains("file") || !item["file"].is_string() || item["file"].get<std::string>().empty()) {
      error = "picture \"" + name + "\" has no file";
      return;
    }
    ArtEntry entry;
    entry.picture.file = item["file"].get<std::string>();
    entry.width = item.value("width", 0);
    entry.height = item.value("height", 0);
    // A pivot that is not an array of two keeps the centre default.
    if (item.contains("pivot") && item["pivot"].is_array() && item["pivot"].size() == 2)
      entry.pivot = {item["pivot"][0].get<float>(), item["pivot"][1].get<float>()};
    entry.frames = item.value("frames", 1);
    entry.columns = item.value("columns", 1);
    entry.tinted = item.value("tinted", false);
    if (entry.frames < 1 || entry.columns < 1) {
      error = "picture \"" + name + "\" has a bad frame layout";
      return;
    }
    _entries.emplace(name, std::move(entry));
  }
}

const ArtEntry* ArtCatalog::Find(const std::string& name) const {
  const auto found = _entries.find(name);
  return found == _entries.end() ? nullptr : &found->second;
}

Picture ArtCatalog::Get(const std::string& name) const {
  if (const ArtEntry* entry = Find(name)) return entry->picture;
  Log::Warning("ArtCatalog: no picture named \"" + name + "\"");
  return {};
}

const ArtCatalog& ShippedArt() {
  static std::filesystem::path readFrom;
  static ArtCatalog shipped;
  const std::filesystem::path manifest = AppPaths::ContentDir() / "art.json";
  if (manifest != readFrom) {
    // The path is remembered before loading, so a failed manifest is not read again on each call.
    // A reload refills the same object: the returned reference stays good, but entry pointers from
    // an earlier Find do not.
    readFrom = manifest;
    shipped = ArtCatalog::Load(manifest).value_or(ArtCatalog{});
  }
  return shipped;
}

Sprite ArtSprite(const std::string& name) {
  const Picture picture = ShippedArt().Get(name);
  return picture.Empty() ? Sprite{} : Sprite::FromFile(picture.file);
}

}  // namespace onestroke
