// Fuzzes the binary storage format: any bytes either fail to decode or decode to a dictionary that
// encodes to bytes which decode and encode again to the very same bytes.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "progress/storage/DataDictBinary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace onestroke;
  fuzz::SilenceLog();
  const auto decoded = DecodeBinary(fuzz::AsText(data, size));
  if (!decoded.dict) return 0;
  const std::string once = EncodeBinary(*decoded.dict);
  const auto again = DecodeBinary(once);
  if (!again.dict) fuzz::Broken("a written storage does not read back");
  if (EncodeBinary(*again.dict) != once) fuzz::Broken("a storage changes when written a second time");
  return 0;
}
