// onestroke-tool notify: the reminders the desktop keeps pending.
#pragma once

#include <string>
#include <vector>

namespace onestroke::tool {
int RunNotifyGroup(std::vector<std::string> words);
}
