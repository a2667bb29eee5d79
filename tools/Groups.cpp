// The table of onestroke-tool's command groups.
#include "Groups.h"

#include "art/ArtTool.h"

namespace onestroke::tool {

int RunTexts(std::vector<std::string> words);

const std::vector<Group>& AllGroups() {
  static const std::vector<Group> groups = {
      {"texts", "check the text files, look a text up", RunTexts},
      {"art", "draw the game's pictures into content/", RunArtGroup},
  };
  return groups;
}

}  // namespace onestroke::tool
