// Fuzzes the version service's answer: any body is an answer or none, and a kept answer reads back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "services/versionmove/MoveNewVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace onestroke;
  fuzz::SilenceLog();
  const std::string text(fuzz::AsText(data, size));
  if (const auto envelope = MoveNewVersionData::FromJson(text); envelope && envelope->data) {
    const auto again = MoveNewVersion::FromJson(envelope->data->ToJson());
    if (!again || again->ToJson() != envelope->data->ToJson()) fuzz::Broken("a kept answer does not read back");
  }
  (void)MoveNewVersion::FromJson(text);
  return 0;
}
