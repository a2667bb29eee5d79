// Shows a file or a folder in the desktop's file browser. The opener is started with an argument vector,
// never through a shell, so a path with spaces, quotes or ';' stays one argument.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace onestroke {

class OpenInFileBrowser {
 public:
  using Command = std::vector<std::string>;  // the program, then its arguments

  // The commands tried for `path` on the system named `systemName` ("Windows ...", "Mac OS X ...",
  // "Linux ..."), in order; `isFolder` tells a folder (shown itself) from a file (its folder shown).
  static std::vector<Command> Commands(const std::filesystem::path& path, bool isFolder, std::string_view systemName);
  // Reveals `path` on this system. Failing to start an opener is logged and otherwise ignored.
  static void Open(const std::filesystem::path& path);
  // Starts `command` without a shell and without waiting for it; false when it could not start.
  static bool Start(const Command& command);
  // The name of the system this runs on, in the words `Commands` looks for.
  static std::string SystemName();
};

}  // namespace onestroke
