// JSON storage file: read at first access (no file is created until the first save), written whole.
#include "progress/storage/JsonDataStorage.h"

#include "platform/core/Files.h"
#include "progress/storage/DataDictJson.h"

namespace onestroke {

// Reads and writes the dictionary as JSON text through DecodeJson and EncodeJson. A missing file
// matches none of the branches and simply gives an empty dictionary; an unreadable one does too
// but is barred from saves, and an oversized or undecodable one is moved aside first.
std::unique_ptr<DataDict> JsonDataStorage::GetDataFromFile(const std::filesystem::path& filePath) {
  const FileRead file = ReadFileChecked(filePath, kMaxSaveFileBytes);
  if (file.state == FileRead::State::Unreadable) {
    KeepUnreadableFile(filePath, file.error);
  } else if (file.state == FileRead::State::TooLarge) {
    KeepDamagedFile(filePath, file.error);
  } else if (file.state == FileRead::State::Read) {
    auto decoded = DecodeJson(file.bytes);
    if (decoded.dict) {
      Log::Info("Json Loaded Data:" + filePath.string());
      return std::move(decoded.dict);
    }
    KeepDamagedFile(filePath, decoded.error);
  }
  Log::Info("Json Loaded Default Data!");
  return std::make_unique<DataDict>();
}

void JsonDataStorage::WriteAllDataToFile(const std::filesystem::path& filePath, const DataDict& currentData) {
  // EncodeJson runs in its default Replace mode, so invalid UTF-8 does not fail the save.
  WriteFileOrThrow(filePath, std::string(kUtf8Bom) + EncodeJson(currentData));
}

}  // namespace onestroke
