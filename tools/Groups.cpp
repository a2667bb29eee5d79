// The table of onestroke-tool's command groups.
#include "Groups.h"

#include "audio/AudioTool.h"

namespace onestroke::tool {

const std::vector<Group>& AllGroups() {
  static const std::vector<Group> groups = {
      {"audio", "generate the game's sounds and music", RunAudio},
  };
  return groups;
}

}  // namespace onestroke::tool
