// Preference store persisted as {"int": {...}, "float": {...}, "string": {...}}.
#include "platform/core/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace onestroke {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Load(); }

void Preferences::Load() {
  auto text = ReadFile(_file);
  if (!text) return;  // first run
  try {
    const auto json = nlohmann::json::parse(*text);
    for (const auto& [key, value] : json.at("int").items()) _ints[key] = value.get<int>();
    if (json.contains("float"))
      for (const auto& [key, value] : json.at("float").items()) _floats[key] = value.get<float>();
    for (const auto& [key, value] : json.at("string").items()) _strings[key] = value.get<std::string>();
  } catch (const std::exception& e) {
    _ints.clear();
    _floats.clear();
    _strings.clear();
    const auto aside = MoveAsideCorrupt(_file);
    Log::Error("Preferences file " + _file.string() + " is damaged (" + e.what() + "); kept aside as " +
               aside.string() + ", starting empty");
  }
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

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
  auto it = _floats.find(key);
  return it == _floats.end() ? defaultValue : it->second;
}

void Preferences::SetFloat(const std::string& key, float value) {
  _ints.erase(key);
  _strings.erase(key);
  _floats[key] = value;
  _dirty = true;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = _strings.find(key);
  return it == _strings.end() ? defaultValue : it->second;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  _ints.erase(key);
  _floats.erase(key);
  _strings[key] = value;
  _dirty = true;
}

bool Preferences::HasKey(const std::string& key) const {
  return _ints.count(key) || _floats.count(key) || _strings.count(key);
}

void Preferences::DeleteKey(const std::string& key) {
  _dirty |= _ints.erase(key) + _floats.erase(key) + _strings.erase(key) > 0;
}

void Preferences::DeleteAll() {
  _ints.clear();
  _floats.clear();
  _strings.clear();
  _dirty = true;
}

void Preferences::Save() {
  if (!_dirty) return;
  nlohmann::json json = {{"int", _ints}, {"float", _floats}, {"string", _strings}};
  if (auto error = WriteFileAtomic(_file, json.dump(1)); !error.empty()) {
    Log::Error("Cannot save preferences: " + error);
    return;
  }
  _dirty = false;
}

}  // namespace onestroke
