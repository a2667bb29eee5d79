// Fuzzes the JSON storage format: any text either fails to decode with an error or decodes to a
// dictionary whose JSON reads back and writes again the same.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "progress/storage/DataDictJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace onestroke;
  fuzz::SilenceLog();
  const auto decoded = DecodeJson(fuzz::AsText(data, size));
  if (!decoded.dict) {
    if (decoded.error.empty()) fuzz::Broken("a refused storage gives no reason");
    return 0;
  }
  const std::string once = EncodeJson(*decoded.dict);
  const auto again = DecodeJson(once);
  if (!again.dict) fuzz::Broken("a written JSON storage does not read back");
  if (EncodeJson(*again.dict) != once) fuzz::Broken("a JSON storage changes when written a second time");
  return 0;
}
