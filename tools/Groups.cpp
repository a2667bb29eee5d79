// The table of onestroke-tool's command groups.
#include "Groups.h"

#include "art/ArtTool.h"

namespace onestroke::tool {

const std::vector<Group>& AllGroups() {
  static const std::vector<Group> groups = {
      {"art", "draw the game's pictures into content/", RunArtGroup},
  };
  return groups;
}

}  // namespace onestroke::tool
