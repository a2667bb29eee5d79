#include "devtools/capture/OpenInFileBrowser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"

extern char** environ;

namespace onestroke {

namespace {

bool Names(std::string_view systemName, std::string_view part) { return systemName.find(part) != std::string_view::npos; }

OpenInFileBrowser::Command Windows(std::string path, bool isFolder) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return {"explorer.exe", (isFolder ? "/root," : "/select,") + path};
}

// As its own argument the path needs no quotes: quotes would become part of the name.
OpenInFileBrowser::Command Mac(std::string path, bool isFolder) {
  std::replace(path.begin(), path.end(), '\\', '/');
  if (isFolder) return {"open", path};
  return {"open", "-R", path};
}

}  // namespace

std::vector<OpenInFileBrowser::Command> OpenInFileBrowser::Commands(const std::filesystem::path& path, bool isFolder,
                                                                    std::string_view systemName) {
  const std::string text = path.string();
  if (Names(systemName, "Windows")) return {Windows(text, isFolder)};
  if (Names(systemName, "Mac OS")) return {Mac(text, isFolder)};
  if (Names(systemName, "Linux") || Names(systemName, "BSD")) {
    // xdg-open shows a folder; a file is shown by its folder.
    const std::filesystem::path folder = isFolder || !path.has_parent_path() ? path : path.parent_path();
    return {{"xdg-open", folder.string()}};
  }
  return {Windows(text, isFolder), Mac(text, isFolder)};
}

std::string OpenInFileBrowser::SystemName() {
#if defined(_WIN32)
  return "Windows";
#elif defined(__APPLE__)
  return "Mac OS X";
#elif defined(__linux__)
  return "Linux";
#else
  return "Unix";
#endif
}

bool OpenInFileBrowser::Start(const Command& command) {
  if (command.empty()) return false;
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  // An opener usually hands the folder to the file browser and ends at once: reap it then, so a missing
  // program (exit 127) counts as a failure. One that stays up is left running.
  for (int tries = 0; tries < 100; ++tries) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
    usleep(20'000);
  }
  return true;
}

void OpenInFileBrowser::Open(const std::filesystem::path& path) {
  std::error_code ec;
  const bool isFolder = std::filesystem::is_directory(path, ec);
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  for (const Command& command : Commands(ec ? path : absolute, isFolder, SystemName())) {
    if (Start(command)) return;
  }
  Log::Warning("Cannot show " + path.string() + " in a file browser");
}

}  // namespace onestroke
