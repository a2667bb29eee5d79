// The game's three scenes by build index: start-up (0), the tutorial (1) and the main scene (2).
#pragma once

#include "app/MainScreen.h"
#include "platform/core/Engine.h"

namespace onestroke {

inline constexpr int kStartupSceneIndex = 0;
inline constexpr int kTutorialSceneIndex = 1;

// Registers the start-up, tutorial and main scenes with the engine and loads the start-up scene.
void StartGame(Engine& engine);

}  // namespace onestroke
