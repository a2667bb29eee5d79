// onestroke-tool sim: scenario scripts on the real play field, headless.
#pragma once

#include <string>
#include <vector>

namespace onestroke::tool {
int RunSimGroup(std::vector<std::string> words);
}
