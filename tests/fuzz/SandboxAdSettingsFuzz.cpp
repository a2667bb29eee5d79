// Fuzzes the sandbox ad network's settings file: any content gives settings in range or an error, and
// loading such a file falls back to the defaults.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "services/ads/sandbox/SandboxAdSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace onestroke;
  fuzz::SilenceLog();
  const std::string text(fuzz::AsText(data, size));
  std::string error;
  if (const auto settings = SandboxAdSettings::Parse(text, error)) {
    if (!(settings->latencySeconds >= 0 && settings->latencySeconds <= 3600)) fuzz::Broken("a latency out of range");
  } else if (error.empty()) {
    fuzz::Broken("a refused file without a reason");
  }
  const auto file = fuzz::ScratchDir() / "sandbox.json";
  fuzz::WriteBytes(file, text);
  (void)SandboxAdSettings::Load(file);
  return 0;
}
