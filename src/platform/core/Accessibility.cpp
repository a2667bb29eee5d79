// The desktop's reduce-motion wish, read from GTK's settings file.
#include "platform/core/Accessibility.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Files.h"

namespace onestroke {

namespace {

std::string Trimmed(std::string_view text) {
  // Carriage return counts as white space here, so a file with CRLF line ends reads like one
  // without.
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

const AccessibilityOptions& CurrentAccessibility() {
  // Static, so the reference handed out without an engine stays valid after the call.
  static const AccessibilityOptions kDefaults;
  Engine* engine = Engine::Current();
  return engine ? engine->Shared<AccessibilityOptions>() : kDefaults;
}

// The last recognised value under [Settings] wins. A value that is none of the four known words
// leaves the earlier answer standing, and without any answer the result is empty.
std::optional<bool> GtkSettingsPreferReducedMotion(std::string_view iniText) {
  std::istringstream lines{std::string(iniText)};
  bool inSettings = false;
  std::optional<bool> reduced;
  for (std::string line; std::getline(lines, line);) {
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed[0] == '#' || trimmed[0] == ';') continue;
    if (trimmed[0] == '[') {
      // The header must match exactly, case included; any other one closes the section until
      // [Settings] comes again.
      inSettings = trimmed == "[Settings]";
      continue;
    }
    const size_t equals = trimmed.find('=');
    if (!inSettings || equals == std::string::npos || Trimmed(trimmed.substr(0, equals)) != "gtk-enable-animations")
      continue;
    const std::string value = Trimmed(trimmed.substr(equals + 1));
    // The key says that animations are on, so the answer is its opposite: 0 gives true.
    if (value == "0" || value == "false") reduced = true;
    if (value == "1" || value == "true") reduced = false;
  }
  return reduced;
}

std::optional<bool> DesktopPrefersReducedMotion() {
  std::filesystem::path config;
  // An empty variable counts as unset.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) config = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) config = std::filesystem::path(home) / ".config";
  else return std::nullopt;
  // A file that doesn't settle the question falls through to the next folder, like a missing one.
  for (const char* folder : {"gtk-4.0", "gtk-3.0"})
    if (auto text = ReadFile(config / folder / "settings.ini", kMaxServiceFileBytes))
      if (auto reduced = GtkSettingsPreferReducedMotion(*text)) return reduced;
  return std::nullopt;
}

}  // namespace onestroke
