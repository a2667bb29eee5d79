// The in-memory dictionary of one storage: string keys to values of the stored kinds.
#pragma once

#include <map>
#include <string>

#include "progress/storage/IDataStorage.h"

namespace onestroke {

class DataDict final : public IKeyedValues {
 public:
  DataValue GetDataValue(const std::string& dataKey, DataValue defaultValue) override;
  void SetData(const std::string& key, DataValue data) override;
  void DeleteData(const std::string& key) override;

  using Map = std::map<std::string, DataValue>;  // ordinal key order
  const Map& Items() const { return _dict; }

 private:
  Map _dict;
};

}  // namespace onestroke
