// The game's three scenes by build index, and the shared objects they are built from.
#pragma once

#include <filesystem>

#include "platform/core/Engine.h"

namespace onestroke {

class GameStores;

inline constexpr int kStartupSceneIndex = 0;
inline constexpr int kTutorialSceneIndex = 1;
inline constexpr int kMainSceneIndex = 2;

// Makes the run's shared objects (from `contentDir` and the persistent data folder), registers the
// start-up, tutorial and main scenes and loads the start-up scene. Returns the shared objects.
GameStores& StartGame(Engine& engine, const std::filesystem::path& contentDir);

}  // namespace onestroke
