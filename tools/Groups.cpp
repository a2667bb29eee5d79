// The table of onestroke-tool's command groups.
#include "Groups.h"

#include "levels/LevelsCommands.h"

namespace onestroke::tool {

const std::vector<Group>& AllGroups() {
  static const std::vector<Group> groups = {
      {"levels", "level files: info, validate, solve, scramble, unscramble, generate", RunLevelsGroup},
  };
  return groups;
}

}  // namespace onestroke::tool
