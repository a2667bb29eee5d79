// Versions of the SDL libraries the game runs with (printed by --version).
#pragma once

#include <string>

namespace onestroke::sdl {
std::string LibraryVersions();
}
