// The remembered software-OpenGL decision: the machine it holds for and when it was found.
#include "platform/sdl/SoftwareGlMemory.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace onestroke::sdl {

// A stored verdict counts only while the machine's description matches and the finding is recent.
// The description is one string built from the video driver, the display and the device nodes, and
// any difference in it makes the old verdict void.
std::string SoftwareGlMemory::Machine(const std::string& videoDriver, const std::string& display,
                                      std::vector<std::string> graphicsNodes) {
  // Directory listings come in no fixed order; sorting gives the same nodes the same string, such
  // as "x11|:0|card0,renderD128,".
  std::sort(graphicsNodes.begin(), graphicsNodes.end());
  std::string machine = videoDriver + "|" + display + "|";
  for (const std::string& node : graphicsNodes) machine += node + ",";
  return machine;
}

std::string SoftwareGlMemory::ThisMachine() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* display = std::getenv("WAYLAND_DISPLAY");
  if (!display) display = std::getenv("DISPLAY");
  std::vector<std::string> nodes;
  std::error_code error;
  // Without a /dev/dri folder the error is stored, the loop runs zero times and the node list
  // stays empty.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    nodes.push_back(entry.path().filename().string());
  return Machine(driver ? driver : "", display ? display : "", std::move(nodes));
}

bool SoftwareGlMemory::IsSoftware(DateTime today) const {
  if (_prefs.GetString(kMachineKey) != _machine) return false;
  // Found on day 20000, it holds through day 20029 and lapses on 20030. A negative age, from a
  // clock set back, also fails.
  const int64_t age = today.DaysSinceEpoch() - _prefs.GetInt(kFoundKey, 0);
  return age >= 0 && age < kRecheckDays;
}

void SoftwareGlMemory::RememberSoftware(DateTime today) {
  _prefs.SetString(kMachineKey, _machine);
  _prefs.SetInt(kFoundKey, static_cast<int>(today.DaysSinceEpoch()));
  _prefs.Save();
}

}  // namespace onestroke::sdl
