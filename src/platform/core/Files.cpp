// File helpers shared by the preference store and the storages.
#include "platform/core/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Args.h"

namespace onestroke {
namespace fs = std::filesystem;

// Reads, replaces and locks files, and works out where the program's data and content live. A save
// writes a temporary file, flushes it and renames it over the target, so the target holds either
// the old bytes or the new ones; the folder is then synced and the hook told. Other helpers clear
// away leftover temporary files and keep a few generations of corrupt ones. The path functions
// look at overrides in function-local statics first, so setting one affects only later calls.
FileRead ReadFileChecked(const fs::path& path, size_t maxBytes) {
  FileRead result;
  // Non-blocking, so a pipe planted at the path cannot hold the open; it is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A missing file is not reported as an error: the result goes back just as it was constructed.
    if (errno == ENOENT) return result;
    result.state = FileRead::State::Unreadable;
    result.error = std::strerror(errno);
    return result;
  }
  // Callers build the message from errno before this runs, so the close cannot change it. Bytes
  // read so far are dropped, so a failed read never hands out part of a file.
  const auto fail = [&](FileRead::State state, std::string error) {
    ::close(fd);
    result.state = state;
    result.error = std::move(error);
    result.bytes.clear();
    return result;
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail(FileRead::State::Unreadable, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail(FileRead::State::Unreadable, "not a regular file");
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<uint64_t>(info.st_size) > maxBytes) return fail(FileRead::State::TooLarge, tooLarge);
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(FileRead::State::Unreadable, std::strerror(errno));
    if (n == 0) break;
    // The size can change while it is read: the cap holds for the bytes read, too.
    if (result.bytes.size() + static_cast<size_t>(n) > maxBytes) return fail(FileRead::State::TooLarge, tooLarge);
    result.bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  result.state = FileRead::State::Read;
  return result;
}

std::optional<std::string> ReadFile(const fs::path& path, size_t maxBytes) {
  FileRead file = ReadFileChecked(path, maxBytes);
  if (file.state != FileRead::State::Read) return std::nullopt;
  // A member of a local is not moved implicitly on return; without std::move the bytes would be
  // copied.
  return std::move(file.bytes);
}

namespace {
// A static inside a function is built on first use, so the hook can be set from another file's
// static initialisation.
std::function<void(const fs::path&)>& FolderChangedHook() {
  static std::function<void(const fs::path&)> hook;
  return hook;
}

// Makes a rename inside `folder` durable.
void SyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  if (FolderChangedHook()) FolderChangedHook()(folder);
}
}  // namespace

void SetFolderChangedHook(std::function<void(const fs::path& folder)> hook) { FolderChangedHook() = std::move(hook); }

std::string WriteFileAtomic(const fs::path& path, std::string_view bytes) {
  std::error_code ec;
  // The error is not checked here: if the folder is still missing, creating the temporary file
  // fails and reports it.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // Placed beside the target because rename cannot cross file systems. With process id 4321,
  // "save.json" is written as "save.json.4321.tmp", the form IsOwnTempFileName recognises.
  const fs::path temp = path.string() + "." + std::to_string(::getpid()) + ".tmp";
  // Created new and exclusive, never through a link: something planted at the name is removed (a link
  // itself, not what it points to) and the create tried once more, or the save fails.
  const auto create = [&] { return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644); };
  int fd = create();
  if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0) fd = create();
  if (fd < 0) return "cannot create " + temp.string() + ": " + std::strerror(errno);
  size_t written = 0;
  while (written < bytes.size()) {
    // A write may take only part of the data: if 4096 of 10000 bytes go out, the next round starts
    // at offset 4096 with 5904 left.
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string error = "cannot write " + temp.string() + ": " + std::strerror(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return error;
    }
    written += static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  const bool synced = ::fsync(fd) == 0;
  if (!synced || ::close(fd) != 0) {
    // After a failed fsync the condition skipped its close, so it happens here; a close that
    // itself failed is not repeated.
    if (!synced) ::close(fd);
    const std::string error = "cannot flush " + temp.string() + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return error;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string error = "cannot replace " + path.string() + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return error;
  }
  SyncFolder(path.parent_path());
  return {};
}

// At least one character must precede the number: "save.json.4321.tmp" matches, while "save.tmp"
// and ".4321.tmp" do not.
bool IsOwnTempFileName(const std::string& name) {
  static const std::regex pattern(R"(.+\.[0-9]+\.tmp)");
  return std::regex_match(name, pattern);
}

// The process id in a name is not compared with anything, so call this only while no other process
// is saving into the folder. A folder that cannot be opened gives 0.
int RemoveStaleTempFiles(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_directory(ec) || !IsOwnTempFileName(entry.path().filename().string())) continue;
    if (fs::remove(entry.path(), ec)) ++removed;
  }
  return removed;
}

fs::path MoveAsideCorrupt(const fs::path& path, int keep) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return {};
  auto aside = [&](int i) { return fs::path(path.string() + (i == 0 ? ".corrupt" : ".corrupt." + std::to_string(i))); };
  fs::remove(aside(keep - 1), ec);
  // Runs from the oldest copy to the newest so that each target name is already free. With keep 3,
  // ".corrupt.2" is removed, ".corrupt.1" becomes ".corrupt.2" and ".corrupt" becomes
  // ".corrupt.1".
  for (int i = keep - 2; i >= 0; --i)
    if (fs::exists(aside(i), ec)) fs::rename(aside(i), aside(i + 1), ec);
  fs::rename(path, aside(0), ec);
  // The last rename resets ec, so failures while shifting older copies do not count here.
  if (ec) return {};
  SyncFolder(path.parent_path());
  return aside(0);
}

FolderLock::FolderLock(const fs::path& folder, bool onlyIfLockFileExists) {
  const fs::path file = folder / kFileName;
  _fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (onlyIfLockFileExists ? 0 : O_CREAT), 0644);
  if (_fd < 0) {
    // When the lock is wanted only if its file exists, a missing file counts as held; _fd stays
    // negative and there is nothing to release.
    _state = onlyIfLockFileExists && errno == ENOENT ? State::Held : State::Failed;
    _problem = "cannot open " + file.string() + ": " + std::strerror(errno);
    return;
  }
  if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) {
    _state = State::Held;
    return;
  }
  _state = errno == EWOULDBLOCK ? State::Busy : State::Failed;
  _problem = "cannot lock " + file.string() + ": " + std::strerror(errno);
  ::close(_fd);
  // Keeps the destructor from closing a descriptor number that may since have been reused.
  _fd = -1;
}

FolderLock::~FolderLock() {
  // Closing the descriptor releases the flock; the lock file itself stays in the folder.
  if (_fd >= 0) ::close(_fd);
}

namespace {
std::optional<fs::path>& DataDirOverride() {
  static std::optional<fs::path> dir;
  return dir;
}
std::optional<fs::path>& ContentDirOverride() {
  static std::optional<fs::path> dir;
  return dir;
}
std::optional<fs::path>& PlatformDataDir() {
  static std::optional<fs::path> dir;
  return dir;
}
}  // namespace

// The first source that is set wins, and an empty environment variable counts as unset. With only
// HOME=/home/user the result is /home/user/.local/share/onestroke; the platform folder matters
// only when HOME and XDG_DATA_HOME give nothing.
fs::path AppPaths::DataDir() {
  if (DataDirOverride()) return *DataDirOverride();
  if (const char* env = std::getenv("ONESTROKE_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "onestroke";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/onestroke";
  if (PlatformDataDir()) return *PlatformDataDir();
  return fs::current_path() / "onestroke-data";
}

void AppPaths::SetPlatformDataDir(fs::path dir) {
  PlatformDataDir() = dir.empty() ? std::nullopt : std::optional<fs::path>(std::move(dir));
}

void AppPaths::SetDataDir(fs::path dir) { DataDirOverride() = std::move(dir); }

// True only for an explicit choice; a folder derived from XDG_DATA_HOME or HOME does not count.
bool AppPaths::DataDirChosen() {
  const char* env = std::getenv("ONESTROKE_DATA_DIR");
  return DataDirOverride().has_value() || (env && *env);
}

// Drops the program name and its folder: /usr/bin/onestroke gives /usr/share/onestroke/content.
// The path is only computed, not checked.
fs::path AppPaths::InstalledContentDir(const fs::path& executable) {
  return executable.parent_path().parent_path() / "share" / "onestroke" / "content";
}

fs::path AppPaths::ContentDir() {
  if (ContentDirOverride()) return *ContentDirOverride();
  if (const char* env = std::getenv("ONESTROKE_CONTENT"); env && *env) return env;
  // Where the program runs from does not change: looked up once (every picture path asks).
  static const fs::path besideProgram = [] {
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      fs::path installed = InstalledContentDir(executable);
      if (fs::is_directory(installed, ec)) return installed;
    }
    // Used when the link to the running program cannot be read or no content folder is installed
    // beside it.
    return fs::path(ONESTROKE_CONTENT_DIR);
  }();
  return besideProgram;
}

void AppPaths::SetContentDir(fs::path dir) { ContentDirOverride() = std::move(dir); }

// These overrides win over the environment, so apply them before the first path is asked for.
void AppPaths::ApplyCommandLine(Args& args) {
  if (std::optional<std::string> dir = args.Option("data-dir")) SetDataDir(*dir);
  if (std::optional<std::string> dir = args.Option("content")) SetContentDir(*dir);
}

}  // namespace onestroke
