// The render-demo group of onestroke-tool.
#pragma once

#include <string>
#include <vector>

namespace onestroke::tool {
int RunRenderDemo(std::vector<std::string> words);
}
