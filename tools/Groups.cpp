// The table of onestroke-tool's command groups.
#include "Groups.h"

namespace onestroke::tool {

const std::vector<Group>& AllGroups() {
  static const std::vector<Group> groups = {
  };
  return groups;
}

}  // namespace onestroke::tool
