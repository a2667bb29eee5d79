// File helpers: whole-file reads, crash-safe writes, damaged files set aside, the app's folders.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace onestroke {

class Args;

// Size caps of the files the game reads, by kind: far above what the game writes, far below what would
// stall a start.
inline constexpr size_t kMaxSaveFileBytes = size_t{16} << 20;     // a storage file, prefs.json
inline constexpr size_t kMaxServiceFileBytes = size_t{1} << 20;   // notifications, caches, queues
inline constexpr size_t kMaxContentFileBytes = size_t{16} << 20;  // packs, levels, texts, palettes
inline constexpr size_t kMaxMediaFileBytes = size_t{64} << 20;    // sounds, pictures
inline constexpr size_t kMaxScriptFileBytes = size_t{1} << 20;    // a scenario script, a colours file

// A whole-file read of a regular file of at most `maxBytes`; nothing when it is missing, cannot be read,
// is not a regular file (a folder, a device, a pipe) or is larger.
std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes);

// A whole-file read that tells a file that is not there from one that is there but cannot be read
// (no permission, an input/output error, a folder, a device): a player's save of the second kind must
// be kept. A file over `maxBytes` is not read at all (TooLarge): it is damaged, not the player's save.
struct FileRead {
  enum class State { Read, Missing, Unreadable, TooLarge };
  State state = State::Missing;
  std::string bytes;  // when Read
  std::string error;  // when Unreadable or TooLarge: why
};
FileRead ReadFileChecked(const std::filesystem::path& path, size_t maxBytes);

// Writes to a temporary file in the same folder (named after `path` and this process, so two processes
// never share one; created exclusively, so a file or link planted there is never written through),
// flushes it to disk, renames it over `path` and flushes the folder, so neither a crash
// mid-write nor a power cut after it loses the file. Returns an error text, empty on success.
std::string WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Whether `name` is one of WriteFileAtomic's temporary files ("<name>.<process id>.tmp").
bool IsOwnTempFileName(const std::string& name);
// Removes the temporary files a killed write left in `folder` (only while no other process can be
// writing there: with the data folder's lock held). Returns how many.
int RemoveStaleTempFiles(const std::filesystem::path& folder);

// Moves a damaged file aside as "<name>.corrupt" (the older ones shift to ".corrupt.1", ".corrupt.2";
// the oldest beyond `keep` is dropped). Returns the new path, empty when nothing was moved.
std::filesystem::path MoveAsideCorrupt(const std::filesystem::path& path, int keep = 3);

// Runs after WriteFileAtomic replaced a file or MoveAsideCorrupt moved one, with the file's folder
// (the browser copies the folder to its lasting storage then). None by default.
void SetFolderChangedHook(std::function<void(const std::filesystem::path& folder)> hook);

// An exclusive hold on a data folder (a flock on its "onestroke.lock"), released when the object goes
// (or the process ends, however it ends): one game, or one tool that writes the folder, at a time.
class FolderLock {
 public:
  enum class State { Held, Busy, Failed };
  static constexpr const char* kFileName = "onestroke.lock";
  // Tries once, without waiting. With `onlyIfLockFileExists`, a folder that has never been locked is
  // not given a lock file (State::Held with nothing held).
  explicit FolderLock(const std::filesystem::path& folder, bool onlyIfLockFileExists = false);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  State state() const { return _state; }
  const std::string& problem() const { return _problem; }  // when Failed: why

 private:
  int _fd = -1;
  State _state = State::Failed;
  std::string _problem;
};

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
  // Takes "--data-dir DIR" and "--content DIR" (also "--flag=DIR"); a missing value is left to
  // args.ValueProblem().
  static void ApplyCommandLine(Args& args);
};

}  // namespace onestroke
