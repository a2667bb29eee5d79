// Fuzzes the MS-NRBF reader with any bytes: it must reject what it cannot read, never crash, and what it
// reads must print as JSON.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "progress/nrbf/NrbfJson.h"
#include "progress/nrbf/NrbfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace onestroke;
  fuzz::SilenceLog();
  const auto read = nrbf::ReadGraph(fuzz::AsText(data, size));
  if (read.graph) {
    if (read.consumed > size) fuzz::Broken("the reader consumed more bytes than it was given");
    (void)nrbf::GraphJson(*read.graph).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return 0;
}
