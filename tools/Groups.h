// The command groups of onestroke-tool; each lives in its own folder under tools/.
#pragma once

#include <string>
#include <vector>

namespace onestroke::tool {

struct Group {
  const char* name;
  const char* summary;
  int (*run)(std::vector<std::string> words);  // words after the group name
};

// Every group, in the order `onestroke-tool --help` lists them.
const std::vector<Group>& AllGroups();

}  // namespace onestroke::tool
