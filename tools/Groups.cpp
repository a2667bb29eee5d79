// The table of onestroke-tool's command groups.
#include "Groups.h"

namespace onestroke::tool {

int RunTexts(std::vector<std::string> words);

const std::vector<Group>& AllGroups() {
  static const std::vector<Group> groups = {
      {"texts", "check the text files, look a text up", RunTexts},
  };
  return groups;
}

}  // namespace onestroke::tool
