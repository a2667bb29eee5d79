// The game's name and version line.
#include "app/GameInfo.h"

#include "BuildSettings.h"
#include "platform/sdl/SdlLibraries.h"

namespace onestroke {
std::string GameVersionLine() {
  return std::string(build::kAppName) + " " + build::kVersion + " (" + build::kAppId + "; " +
         sdl::LibraryVersions() + ")";
}
}  // namespace onestroke
