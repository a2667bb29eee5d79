// onestroke-tool art: draws the game's pictures into content/.
#pragma once

#include <string>
#include <vector>

namespace onestroke::tool {

int RunArtGroup(std::vector<std::string> words);

}  // namespace onestroke::tool
