// The table of onestroke-tool's command groups.
#include "Groups.h"

#include "sim/SimGroup.h"

namespace onestroke::tool {

const std::vector<Group>& AllGroups() {
  static const std::vector<Group> groups = {
      {"sim", "scenario scripts on the real play field, headless", &RunSimGroup},
  };
  return groups;
}

}  // namespace onestroke::tool
