// Remembers that OpenGL on this machine and display is drawn by the CPU, so later starts take the
// rasteriser at once instead of building an OpenGL renderer to look at it and throw it away.
#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Preferences.h"

namespace onestroke::sdl {

class SoftwareGlMemory {
 public:
  static constexpr const char* kMachineKey = "softwareOpenGlOn";   // the machine it was found on
  static constexpr const char* kFoundKey = "softwareOpenGlFound";  // when, in days since 1970
  static constexpr int kRecheckDays = 30;  // a driver update may bring the graphics card in

  SoftwareGlMemory(Preferences& prefs, std::string machine) : _prefs(prefs), _machine(std::move(machine)) {}

  // What tells one machine and display from another: the video driver, the display and the graphics
  // device nodes (a new card or driver adds or renames them).
  static std::string Machine(const std::string& videoDriver, const std::string& display,
                             std::vector<std::string> graphicsNodes);
  // This process's machine: SDL's video driver, $WAYLAND_DISPLAY or $DISPLAY, the entries of /dev/dri.
  static std::string ThisMachine();

  // Found on this machine less than kRecheckDays before `today`.
  bool IsSoftware(DateTime today) const;
  // Kept at once in the preference file: a start that ends early still remembers it.
  void RememberSoftware(DateTime today);

 private:
  Preferences& _prefs;
  std::string _machine;
};

}  // namespace onestroke::sdl
