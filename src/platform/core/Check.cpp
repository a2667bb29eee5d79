// Missing bindings and failed assertions, said through the game's log.
#include "platform/core/Check.h"

#include <cstdlib>
#include <string>

namespace onestroke {

bool CheckBinding(bool present, std::string_view what, const ILogContext* owner) {
  if (!present) Log::Error("Required binding '" + std::string(what) + "' is not set", owner);
  return present;
}

void AssertFailed(std::string_view condition, std::string_view file, int line) {
  Log::Error("Assertion failed: " + std::string(condition) + " at " + std::string(file) + ":" + std::to_string(line));
  std::abort();
}

}  // namespace onestroke
