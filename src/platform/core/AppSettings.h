// Application-wide settings the platform shell honours: frame pacing and screen behaviour.
#pragma once

namespace onestroke {

struct AppSettings {
  int targetFrameRate = 60;         // frames per second the shell aims for; <= 0 means as fast as possible
  int vSyncCount = 0;               // 0: vertical sync off, the frame-rate target governs
  bool screenNeverSleeps = false;   // keep the display awake while the game runs
  bool runInBackground = true;      // false: the game pauses when it loses focus
};

}  // namespace onestroke
