// Reads, writes and deletions on a storage's dictionary.
#include "progress/storage/DataDict.h"

namespace onestroke {

// Holds one storage's values, normalising each before it is kept; reading a missing key also
// stores the default, so later reads find the same value.
DataValue DataDict::GetDataValue(const std::string& dataKey, DataValue defaultValue) {
  auto it = _dict.find(dataKey);
  if (it == _dict.end()) it = _dict.emplace(dataKey, Normalized(std::move(defaultValue))).first;
  return it->second;
}

void DataDict::SetData(const std::string& key, DataValue data) { _dict[key] = Normalized(std::move(data)); }

void DataDict::DeleteData(const std::string& key) { _dict.erase(key); }

}  // namespace onestroke
