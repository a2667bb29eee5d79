// The table of onestroke-tool's command groups.
#include "Groups.h"

#include "art/ArtTool.h"
#include "audio/AudioTool.h"
#include "capture/CaptureTool.h"
#include "levels/LevelsCommands.h"
#include "notify/NotifyTool.h"
#include "render/RenderDemo.h"
#include "save/SaveTool.h"
#include "sim/SimGroup.h"

namespace onestroke::tool {

// Lists the tool's command groups, pairing the word that selects a group with the function that
// runs it. RunTexts is declared here by hand, so its parameters must match the definition exactly,
// or linking fails.
int RunTexts(std::vector<std::string> words);

const std::vector<Group>& AllGroups() {
  // Built once, on the first call, and kept until the program ends, so the returned reference and
  // pointers into it stay valid.
  static const std::vector<Group> groups = {
      {"texts", "check the text files, look a text up", RunTexts},
      {"art", "draw the game's pictures into content/", RunArtGroup},
      {"audio", "generate the game's sounds and music", RunAudio},
      {"levels", "level files: info, validate, solve, scramble, unscramble, generate", RunLevelsGroup},
      {"render-demo", "render a sample board headless into a PNG", RunRenderDemo},
      {"sim", "scenario scripts on the real play field, headless", RunSimGroup},
      {"save", "storage files: dump one as JSON, convert between binary and JSON", RunSaveGroup},
      {"notify", "the reminders pending in a data folder", RunNotifyGroup},
      {"capture", "level thumbnails, launcher icons, win-effect frames and screens as PNG files", RunCaptureGroup},
  };
  return groups;
}

}  // namespace onestroke::tool
