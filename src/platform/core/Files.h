// File helpers: whole-file reads, crash-safe writes, damaged files set aside, the app's folders.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace onestroke {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// A whole-file read that tells a file that is not there from one that is there but cannot be read
// (no permission, an input/output error, a folder): a player's save of the second kind must be kept.
struct FileRead {
  enum class State { Read, Missing, Unreadable };
  State state = State::Missing;
  std::string bytes;  // when Read
  std::string error;  // when Unreadable: why
};
FileRead ReadFileChecked(const std::filesystem::path& path);

// Writes to a temporary file in the same folder (named after `path` and this process, so two processes
// never share one), flushes it to disk, renames it over `path` and flushes the folder, so neither a crash
// mid-write nor a power cut after it loses the file. Returns an error text, empty on success.
std::string WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Moves a damaged file aside as "<name>.corrupt" (the older ones shift to ".corrupt.1", ".corrupt.2";
// the oldest beyond `keep` is dropped). Returns the new path, empty when nothing was moved.
std::filesystem::path MoveAsideCorrupt(const std::filesystem::path& path, int keep = 3);

// Runs after WriteFileAtomic replaced a file or MoveAsideCorrupt moved one, with the file's folder
// (the browser copies the folder to its lasting storage then). None by default.
void SetFolderChangedHook(std::function<void(const std::filesystem::path& folder)> hook);

// Where the player's files live and where the shipped content is read from.
class AppPaths {
 public:
  // --data-dir DIR, else $ONESTROKE_DATA_DIR, else $XDG_DATA_HOME/onestroke or ~/.local/share/onestroke,
  // else (no HOME) the platform's folder for the application's data (see SetPlatformDataDir).
  static std::filesystem::path DataDir();
  // The platform's own data folder for the game (SDL's preference path), used when there is no HOME;
  // an empty path clears it.
  static void SetPlatformDataDir(std::filesystem::path dir);
  static void SetDataDir(std::filesystem::path dir);
  // Whether a data folder was chosen (--data-dir or $ONESTROKE_DATA_DIR) rather than the default one.
  static bool DataDirChosen();
  // --content DIR, else $ONESTROKE_CONTENT, else the installed content beside the running program
  // (InstalledContentDir), else the source tree's content folder (a build tree's program).
  static std::filesystem::path ContentDir();
  // Where an installed program finds its content: <prefix>/share/onestroke/content for
  // <prefix>/bin/PROGRAM.
  static std::filesystem::path InstalledContentDir(const std::filesystem::path& executable);
  static void SetContentDir(std::filesystem::path dir);
  // Reads "--data-dir DIR" and "--content DIR" (also "--flag=DIR") and removes them from argv.
  // Returns what is wrong ("--data-dir needs a value"), empty when nothing is.
  static std::string ApplyCommandLine(int& argc, char** argv);
};

}  // namespace onestroke
