// Keyed storage of typed values: the dictionary interface and the storage interface consumers hold.
#pragma once

#include <string>

#include "progress/storage/DataValue.h"

namespace onestroke {

// Reads, writes and deletions by key, shared by the dictionary and the storages.
class IKeyedValues {
 public:
  virtual ~IKeyedValues() = default;
  // The value under `dataKey`; when absent, `defaultValue` is stored under it and returned.
  virtual DataValue GetDataValue(const std::string& dataKey, DataValue defaultValue) = 0;
  // Replaces whatever `key` holds, of any kind.
  virtual void SetData(const std::string& key, DataValue data) = 0;
  // Removes `key`; an absent key is no error.
  virtual void DeleteData(const std::string& key) = 0;

  // Typed read: the stored value must be of kind T exactly (see ValueAs); throws InvalidCastError.
  template <StoredKind T>
  T GetData(const std::string& dataKey, T defaultValue) {
    return ValueAs<T>(GetDataValue(dataKey, DataValue(std::move(defaultValue))), dataKey);
  }
};

class IDataStorage : public IKeyedValues {
 public:
  // Writes the whole dictionary when `forceSave` or when something was set since the last save.
  virtual void SaveData(bool forceSave) = 0;
  // Forces the lazy first load.
  virtual void LoadData() = 0;
  // Deletes the file; the values in memory stay and the next save writes them again.
  virtual void DeleteAllData() = 0;
};

}  // namespace onestroke
