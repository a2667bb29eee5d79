// onestroke-tool audio: writes the game's synthesised sounds into the content folder.
#pragma once

#include <string>
#include <vector>

namespace onestroke::tool {
int RunAudio(std::vector<std::string> words);
}
