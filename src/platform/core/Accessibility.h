// The player's motion and reading choices as the drawing code reads them each frame
// (Engine::Shared<AccessibilityOptions>()); the game keeps them in step with its saved settings.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace onestroke {

struct AccessibilityOptions {
  bool reducedMotion = false;  // still or faded versions of the game's movements
  float textScale = 1;         // every label's size against its own (1 = normal)
  bool colorBlind = false;     // the board reads without hue: high-contrast palette, dashed undrawn lines
};

// The running engine's options; the defaults while no engine runs.
const AccessibilityOptions& CurrentAccessibility();

// Where a first start reads the device's wish for less motion: none unless the platform sets a reader
// (the desktop reads GTK's settings; a browser would ask for prefers-reduced-motion).
struct DeviceMotionPreference {
  std::function<std::optional<bool>()> prefersReducedMotion = [] { return std::optional<bool>(); };
};

// The desktop's wish, from `gtk-enable-animations` in GTK's settings.ini ($XDG_CONFIG_HOME or ~/.config,
// gtk-4.0 before gtk-3.0); none when no file says. GNOME keeps its own switch in dconf, which is not read.
std::optional<bool> DesktopPrefersReducedMotion();
// The same from the text of one settings.ini: true when it turns animations off.
std::optional<bool> GtkSettingsPreferReducedMotion(std::string_view iniText);

}  // namespace onestroke
