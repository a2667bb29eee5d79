// The game's three scenes by build index: start-up (0), the tutorial (1) and the main scene (2).
#pragma once

#include "app/MainScreen.h"
#include "platform/core/Engine.h"

namespace onestroke {

inline constexpr int kStartupSceneIndex = 0;
inline constexpr int kTutorialSceneIndex = 1;

// The start-up scene: pacing, start-up actions, then the tutorial or the main scene by their indices.
void BuildStartupScene(Scene& scene, Engine& engine);
// Registers the start-up, tutorial and main scenes with the engine and loads the start-up scene.
void StartGame(Engine& engine);

}  // namespace onestroke
