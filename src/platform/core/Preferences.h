// The engine's preference store: integer and text values by key, kept in one JSON file.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace onestroke {

class Preferences {
 public:
  // Loads `file` now; a damaged file (not JSON, too deep, too large) starts empty and is set aside as "<name>.corrupt"; a file that is
  // there but cannot be read starts empty and is never saved over. A value that does not fit its kind
  // (an integer beyond 32 bits, a float beyond the float range) is left out with an error line.
  explicit Preferences(std::filesystem::path file);

  int GetInt(const std::string& key, int defaultValue = 0) const;
  void SetInt(const std::string& key, int value);
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  void SetFloat(const std::string& key, float value);  // refuses NaN and the infinities, with an error line
  std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
  // Refuses text that is not valid UTF-8 (false, with an error line, the old value kept).
  bool SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;

  // Writes the file atomically when something changed since the last save (never over an unreadable one).
  void Save();
  const std::filesystem::path& File() const { return _file; }

 private:
  void Load();
  void SetAsideDamaged(const std::string& why);

  std::filesystem::path _file;
  std::map<std::string, int> _ints;
  std::map<std::string, float> _floats;
  std::map<std::string, std::string> _strings;
  bool _dirty = false;
  bool _fileUnreadable = false;  // there but not readable at load: never save over it
};

}  // namespace onestroke
