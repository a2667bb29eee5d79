// Binary storage file: read at first access (empty file created when missing), written whole.
#include "progress/storage/BinaryDataStorage.h"

#include <fstream>

#include "platform/core/Files.h"
#include "progress/storage/DataDictBinary.h"

namespace onestroke {

// Decodes the file into a dictionary and falls through to an empty one in every other case. What
// differs between the cases is the fate of the file: a missing one is created, an unreadable one
// is left alone and barred from saves, and an oversized or undecodable one is moved aside.
std::unique_ptr<DataDict> BinaryDataStorage::GetDataFromFile(const std::filesystem::path& filePath) {
  const FileRead file = ReadFileChecked(filePath, kMaxSaveFileBytes);
  if (file.state == FileRead::State::Missing) {
    std::error_code ec;
    std::filesystem::create_directories(filePath.parent_path(), ec);
    std::ofstream(filePath, std::ios::binary).flush();  // the first run starts with an empty file
  } else if (file.state == FileRead::State::Unreadable) {
    KeepUnreadableFile(filePath, file.error);
  } else if (file.state == FileRead::State::TooLarge) {
    KeepDamagedFile(filePath, file.error);
  } else if (!file.bytes.empty()) {
    // A zero-byte file skips this branch, so the empty file of a first run is not taken for
    // damage.
    auto decoded = DecodeBinary(file.bytes);
    if (decoded.dict) {
      Log::Info("Loaded Data:" + filePath.string());
      return std::move(decoded.dict);
    }
    KeepDamagedFile(filePath, decoded.error);
  }
  Log::Info("Loaded Default Data!");
  return std::make_unique<DataDict>();
}

void BinaryDataStorage::WriteAllDataToFile(const std::filesystem::path& filePath, const DataDict& currentData) {
  WriteFileOrThrow(filePath, EncodeBinary(currentData));
}

}  // namespace onestroke
