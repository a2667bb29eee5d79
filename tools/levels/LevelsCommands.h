// The subcommands of `onestroke-tool levels`.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Tool.h"

namespace onestroke::tool {

int RunLevelsGroup(std::vector<std::string> words);
// The levels subcommand of that name (for its usage text).
const Command& LevelsCommand(const std::string& name);

int LevelsInfo(Args& args);
int LevelsValidate(Args& args);
int LevelsSolve(Args& args);
int LevelsScramble(Args& args);
int LevelsUnscramble(Args& args);
int LevelsGenerate(Args& args);

// A level file and the id of the pack it belongs to ("test" for a file outside a pack).
struct PackLevelFile {
  std::filesystem::path file;
  std::string packId;
};
// The level files a path stands for: the file itself, a pack folder's files, or every pack of a
// packs (or content) folder, in pack order. A pack or group file that cannot be read is reported on
// stderr and sets `unreadable`.
std::vector<PackLevelFile> LevelFilesUnder(const std::filesystem::path& path, bool& unreadable);

}  // namespace onestroke::tool
