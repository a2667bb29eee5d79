// Storage backend whose file is the DataDict object graph in MS-NRBF, the .NET binary format.
#pragma once

#include "progress/storage/AbstractDataStorage.h"

namespace onestroke {

class BinaryDataStorage final : public AbstractDataStorage {
 public:
  using AbstractDataStorage::AbstractDataStorage;

 protected:
  std::unique_ptr<DataDict> GetDataFromFile(const std::filesystem::path& filePath) override;
  void WriteAllDataToFile(const std::filesystem::path& filePath, const DataDict& currentData) override;
};

}  // namespace onestroke
