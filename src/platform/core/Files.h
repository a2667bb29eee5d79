// File helpers: whole-file reads, crash-safe writes, damaged files set aside, the app's folders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace onestroke {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes to a temporary file in the same folder, flushes it to disk, then renames it over `path`,
// so a crash mid-write leaves the previous file intact. Returns an error text, empty on success.
std::string WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Moves a damaged file aside as "<name>.corrupt" (the older ones shift to ".corrupt.1", ".corrupt.2";
// the oldest beyond `keep` is dropped). Returns the new path, empty when nothing was moved.
std::filesystem::path MoveAsideCorrupt(const std::filesystem::path& path, int keep = 3);

// Where the player's files live and where the shipped content is read from.
class AppPaths {
 public:
  // --data-dir DIR, else $ONESTROKE_DATA_DIR, else $XDG_DATA_HOME/onestroke or ~/.local/share/onestroke.
  static std::filesystem::path DataDir();
  static void SetDataDir(std::filesystem::path dir);
  // Whether a data folder was chosen (--data-dir or $ONESTROKE_DATA_DIR) rather than the default one.
  static bool DataDirChosen();
  // --content DIR, else $ONESTROKE_CONTENT, else the source tree's content folder.
  static std::filesystem::path ContentDir();
  static void SetContentDir(std::filesystem::path dir);
  // Reads "--data-dir DIR" and "--content DIR" (also "--flag=DIR") and removes them from argv.
  // Returns what is wrong ("--data-dir needs a value"), empty when nothing is.
  static std::string ApplyCommandLine(int& argc, char** argv);
};

}  // namespace onestroke
