// The player's data folder kept in the browser's IndexedDB: read into memory before the game starts,
// copied back after the game writes. Each copy is one IndexedDB transaction of whole files (the game
// writes a temporary file and renames it first), so a copy cut short leaves the last complete files.
#pragma once

#include <functional>
#include <string>

namespace onestroke::web {

class LastingFolder {
 public:
  // Mounts the folder and reads it from IndexedDB; `loaded` runs once that is done, with an error
  // text when the browser refused (the folder then lives in memory only).
  static void Mount(const std::string& folder, std::function<void(const std::string& error)> loaded);
  // Notes that a file of the folder changed.
  static void MarkChanged();
  // Copies the changes to IndexedDB now (if any; one copy at a time, another follows when needed).
  static void Flush();
  // Runs when a copy fails (a full quota, a storage that refuses writes), with the browser's reason.
  static void OnFlushFailed(std::function<void(const std::string& error)> failed);
};

}  // namespace onestroke::web
