// Fuzzes the preferences file: whatever it holds, the store loads (keeping what fits), and once a value
// is set its save reads back whole, never set aside as damaged.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/core/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace onestroke;
  fuzz::SilenceLog();
  const auto file = fuzz::FreshFile("prefs", "prefs.json", fuzz::AsText(data, size));
  {
    Preferences prefs(file);
    prefs.SetInt("fuzzWrote", 1);
    prefs.Save();
  }
  std::filesystem::remove(file.string() + ".corrupt");  // the input itself may have been damaged
  Preferences again(file);
  if (again.GetInt("fuzzWrote") != 1) fuzz::Broken("a saved preference does not read back");
  if (std::filesystem::exists(file.string() + ".corrupt")) fuzz::Broken("a file the store wrote reads as damaged");
  return 0;
}
