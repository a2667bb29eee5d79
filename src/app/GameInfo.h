// The game's name and version line.
#pragma once

#include <string>

namespace onestroke {
std::string GameVersionLine();
}
