// Preference store persisted as {"int": {...}, "float": {...}, "string": {...}}.
#include "platform/core/Preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

namespace onestroke {

// Values live in three maps, one per kind, filled from the file at construction and written back
// only by Save. A setter removes the key from the other two maps, so a key has one kind at a time,
// and marks the store dirty. What Load finds decides later saving: a missing or damaged file
// leaves an empty store that can be saved, an unreadable one blocks Save for the object's
// lifetime.
Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Load(); }

namespace {

// One stored number as the kind the store declares, or why it does not fit.
std::optional<float> FloatOf(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const double v = value.get<double>();
  // The range is checked before the cast, because converting a double beyond float's range is
  // undefined: 1e39 is refused, 0.1 is merely rounded.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(v);
}

}  // namespace

void Preferences::Load() {
  const FileRead file = ReadFileChecked(_file, kMaxSaveFileBytes);
  if (file.state == FileRead::State::Missing) return;  // first run
  if (file.state == FileRead::State::Unreadable) {
    _fileUnreadable = true;
    Log::Error("Cannot read preferences file " + _file.string() + " (" + file.error +
               "); starting empty, and the file will not be saved over");
    return;
  }
  if (file.state == FileRead::State::TooLarge) return SetAsideDamaged(file.error);
  try {
    const auto json = ParseJsonInput(file.bytes, kMaxSaveFileBytes);
    // A value that does not fit its kind is left out with a line; the rest of the file is kept.
    const auto refuse = [&](const std::string& key, const char* kind, const nlohmann::json& value) {
      Log::Error("Preferences file " + _file.string() + ": \"" + key + "\" is " + JsonForLog(value) + ", not " + kind +
                 "; left out");
    };
    // A missing "int" or "string" object makes at() throw, which sets the whole file aside;
    // "float" may be absent.
    for (const auto& [key, value] : json.at("int").items()) {
      if (const auto v = JsonIntOf(value)) _ints[key] = *v;
      else refuse(key, "a 32-bit integer", value);
    }
    if (json.contains("float"))
      for (const auto& [key, value] : json.at("float").items()) {
        if (const auto v = FloatOf(value)) _floats[key] = *v;
        else refuse(key, "a finite 32-bit float", value);
      }
    for (const auto& [key, value] : json.at("string").items()) _strings[key] = value.get<std::string>();
  } catch (const std::exception& e) {
    SetAsideDamaged(e.what());
  }
}

void Preferences::SetAsideDamaged(const std::string& why) {
  // Load may have filled some maps before a later part threw, so all are emptied to avoid keeping
  // half a file.
  _ints.clear();
  _floats.clear();
  _strings.clear();
  const auto aside = MoveAsideCorrupt(_file);
  Log::Error("Preferences file " + _file.string() + " is damaged (" + why + "); kept aside as " + aside.string() +
             ", starting empty");
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
  auto it = _ints.find(key);
  return it == _ints.end() ? defaultValue : it->second;
}

void Preferences::SetInt(const std::string& key, int value) {
  _floats.erase(key);
  _strings.erase(key);
  _ints[key] = value;
  _dirty = true;
}

// A key stored as another kind gives the default here, although HasKey reports it.
float Preferences::GetFloat(const std::string& key, float defaultValue) const {
  auto it = _floats.find(key);
  return it == _floats.end() ? defaultValue : it->second;
}

void Preferences::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {  // JSON has no form for it: the file would not read back
    Log::Error("Preference \"" + key + "\" cannot hold " + std::to_string(value) + "; left as it was");
    return;
  }
  _ints.erase(key);
  _strings.erase(key);
  _floats[key] = value;
  _dirty = true;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = _strings.find(key);
  return it == _strings.end() ? defaultValue : it->second;
}

bool Preferences::SetString(const std::string& key, const std::string& value) {
  // The check comes before the erasures, so a refusal keeps the old value whatever its kind.
  // Invalid text let in here would make dump() throw in Save.
  if (!IsValidUtf8(value)) {  // the file could not hold it
    Log::Error("Preference \"" + key + "\" cannot hold text that is not valid UTF-8; left as it was");
    return false;
  }
  _ints.erase(key);
  _floats.erase(key);
  _strings[key] = value;
  _dirty = true;
  return true;
}

bool Preferences::HasKey(const std::string& key) const {
  return _ints.count(key) || _floats.count(key) || _strings.count(key);
}

void Preferences::Save() {
  if (!_dirty) return;
  if (_fileUnreadable) {
    Log::Error("Not saving preferences: " + _file.string() + " could not be read, so it is kept as it is");
    return;
  }
  // Empty maps are still written as empty objects, which Load needs for "int" and "string".
  nlohmann::json json = {{"int", _ints}, {"float", _floats}, {"string", _strings}};
  if (auto error = WriteFileAtomic(_file, json.dump(1)); !error.empty()) {
    Log::Error("Cannot save preferences: " + error);
    return;
  }
  // Cleared only after a successful write, so a failed save is tried again at the next call.
  _dirty = false;
}

}  // namespace onestroke
