// onestroke-tool capture: the makers' pictures, rendered headless by the game's own renderer.
#pragma once

#include <string>
#include <vector>

namespace onestroke::tool {
int RunCaptureGroup(std::vector<std::string> words);
}
