// The main scene as the player sees it: the board with its renderers and camera, the top bar (pack name,
// level counter, previous and next), the bottom buttons (reload, undo, hint with its count), the toast
// area and the win celebration. The start-up and tutorial scenes are built elsewhere and load this one
// by its build index.
#pragma once

#include "app/MainSceneBuilder.h"
#include "platform/core/Engine.h"

namespace onestroke {

class GameRun;

inline constexpr int kMainSceneIndex = 2;

// Builds the main screen into `scene` from the run's shared objects. With `openLastLevel` the last level
// played opens once the play field has registered (the game); tools open levels themselves.
MainScene BuildMainScreen(Scene& scene, GameRun& run, bool openLastLevel = true);
// Registers the main scene's builder with the engine under kMainSceneIndex.
void RegisterMainScene(Engine& engine);

}  // namespace onestroke
