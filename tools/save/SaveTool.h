// onestroke-tool save: read and convert the player's storage files (support).
#pragma once

#include <string>
#include <vector>

namespace onestroke::tool {

int RunSaveGroup(std::vector<std::string> words);

}  // namespace onestroke::tool
