// Storage backend whose file is the DataDict as tagged JSON text (UTF-8 with a byte-order mark).
#pragma once

#include "progress/storage/AbstractDataStorage.h"

namespace onestroke {

class JsonDataStorage final : public AbstractDataStorage {
 public:
  using AbstractDataStorage::AbstractDataStorage;

 protected:
  std::unique_ptr<DataDict> GetDataFromFile(const std::filesystem::path& filePath) override;
  void WriteAllDataToFile(const std::filesystem::path& filePath, const DataDict& currentData) override;
};

}  // namespace onestroke
