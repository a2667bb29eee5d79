// Base of the storages: one file, one dictionary loaded at first access, a dirty flag, whole-file saves.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "progress/storage/DataDict.h"
#include "progress/storage/IDataStorage.h"

namespace onestroke {

// A save that could not write its file (full disk, no permission); the previous file is intact.
class StorageWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AbstractDataStorage : public IDataStorage, public ILogContext {
 public:
  explicit AbstractDataStorage(std::string fileName_) : fileName(std::move(fileName_)) {}

  // Throws StorageWriteError; the dirty flag then stays. A file that was there but could not be read at
  // load is never saved over (the save is skipped with an error line).
  void SaveData(bool forceSave) override;
  void LoadData() override;
  void DeleteAllData() override;
  void DeleteData(const std::string& key) override;
  DataValue GetDataValue(const std::string& dataKey, DataValue defaultValue) override;
  void SetData(const std::string& key, DataValue data) override;

  // The application's persistent data folder joined with fileName.
  std::filesystem::path DataPath() const;
  // The loaded dictionary, read from the file at the first use.
  DataDict& CurrentData();
  bool IsLoaded() const { return _currentData != nullptr; }
  bool IsDirty() const { return _dataChanged; }
  std::string LogName() const override { return fileName; }

  std::string fileName;  // inside the persistent data folder

 protected:
  // Never returns null: a missing or damaged file gives an empty dictionary (the damaged file is
  // first moved aside as "<name>.corrupt").
  virtual std::unique_ptr<DataDict> GetDataFromFile(const std::filesystem::path& filePath) = 0;
  // Replaces the file atomically (temporary file, flush, rename); throws StorageWriteError.
  virtual void WriteAllDataToFile(const std::filesystem::path& filePath, const DataDict& currentData) = 0;

  // For the backends: writes `bytes` crash-safely, and sets a damaged file aside with an error line.
  static void WriteFileOrThrow(const std::filesystem::path& filePath, std::string_view bytes);
  static void KeepDamagedFile(const std::filesystem::path& filePath, const std::string& error);
  // For the backends: the file is there but cannot be read; it is logged and kept from every save.
  void KeepUnreadableFile(const std::filesystem::path& filePath, const std::string& error);

 private:
  std::unique_ptr<DataDict> _currentData;
  bool _dataChanged = true;
  bool _fileUnreadable = false;  // the file could not be read at load: never save over it
};

}  // namespace onestroke
