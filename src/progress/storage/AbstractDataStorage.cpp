// Lazy load, dirty flag and whole-file saves shared by both storage backends.
#include "progress/storage/AbstractDataStorage.h"

#include <fmt/format.h>

#include "platform/core/Files.h"

namespace onestroke {

// Stands between callers and one file: the first access of any kind reads the file through the
// backend's GetDataFromFile, later reads and edits touch only memory, and SaveData hands the whole
// dictionary to WriteAllDataToFile. Backends supply the format and report trouble through the Keep
// helpers. An unreadable file sets a flag during that first load, and the flag then blocks saving.
std::filesystem::path AbstractDataStorage::DataPath() const { return AppPaths::DataDir() / fileName; }

DataDict& AbstractDataStorage::CurrentData() {
  if (!_currentData) _currentData = GetDataFromFile(DataPath());
  return *_currentData;
}

void AbstractDataStorage::SaveData(bool forceSave) {
  if (!forceSave && !_dataChanged) return;
  const auto path = DataPath();
  // Load before testing _fileUnreadable: only GetDataFromFile sets it, so a forced save as the
  // first access would otherwise overwrite a file it had not tried to read.
  DataDict& data = CurrentData();
  if (_fileUnreadable) {
    Log::Error("Not saving " + path.string() + ": it could not be read, so it is kept as it is", this);
    return;
  }
  WriteAllDataToFile(path, data);
  // Reached only if the write did not throw, so after a failure an unforced save tries again.
  _dataChanged = false;
  Log::Info("Saved Data:" + path.string());
}

void AbstractDataStorage::LoadData() {
  Log::Error("Call Load Data");
  CurrentData();
}

void AbstractDataStorage::DeleteAllData() {
  const auto path = DataPath();
  Log::Error("Deleted All Data From " + path.string());
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

void AbstractDataStorage::DeleteData(const std::string& key) { CurrentData().DeleteData(key); }

DataValue AbstractDataStorage::GetDataValue(const std::string& dataKey, DataValue defaultValue) {
  return CurrentData().GetDataValue(dataKey, std::move(defaultValue));
}

void AbstractDataStorage::SetData(const std::string& key, DataValue data) {
  CurrentData().SetData(key, std::move(data));
  _dataChanged = true;
}

void AbstractDataStorage::WriteFileOrThrow(const std::filesystem::path& filePath, std::string_view bytes) {
  // WriteFileAtomic reports failure as non-empty text, which becomes the exception here.
  if (std::string error = WriteFileAtomic(filePath, bytes); !error.empty()) throw StorageWriteError(error);
}

void AbstractDataStorage::KeepDamagedFile(const std::filesystem::path& filePath, const std::string& error) {
  const auto aside = MoveAsideCorrupt(filePath);
  Log::Error(fmt::format("Damaged storage file {} ({}); kept as {}", filePath.string(), error,
                         aside.empty() ? std::string("nothing: it could not be moved") : aside.string()));
}

void AbstractDataStorage::KeepUnreadableFile(const std::filesystem::path& filePath, const std::string& error) {
  _fileUnreadable = true;
  Log::Error(fmt::format("Cannot read storage file {} ({}); playing from the defaults, and the file will not be "
                         "saved over", filePath.string(), error), this);
}

}  // namespace onestroke
