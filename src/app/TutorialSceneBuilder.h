// Assembles the tutorial scene: the play field under the tutorial's rules, with its camera, touch relay and hand, the tutorial
// screen, and the wiring of the win (tutorial passed, a short "well done", then the game-play scene).
// The game, the scenario tool and the tests all build the board here, so they run the same one.
#pragma once

#include <memory>

#include "app/PlayStores.h"
#include "platform/core/Entity.h"

namespace onestroke {

class GameView;
class PathManager;
class HintHandView;
class TutorialScreenView;
class TutorialWellDoneView;
class GameViewCamera;
class FingerTrigger;
class LevelDataObject;

// Everything the tutorial is bound to; it all outlives the scene.
struct TutorialBindings {
  PlayStores* stores = nullptr;
  std::shared_ptr<LevelDataObject> tutorialPack;
  bool replay = false;  // the screen shows the level even once the tutorial is passed (a tool's replay)
};

// The components of a built tutorial board.
struct TutorialBoard {
  Entity* root = nullptr;
  GameView* gameView = nullptr;  // the play field under the tutorial's rules and colours
  PathManager* pathManager = nullptr;
  HintHandView* hand = nullptr;  // traces the whole solution until a line is drawn
  GameViewCamera* camera = nullptr;
  FingerTrigger* fingers = nullptr;
};

// Builds the board under `parent`, its finger events bound to the board's handlers. Nothing opens by
// itself: the tutorial screen (or a tool) opens the level.
TutorialBoard BuildTutorialBoard(Entity& parent, const TutorialBindings& bindings);

}  // namespace onestroke

namespace onestroke {

// The components of a built tutorial scene.
struct TutorialScene {
  TutorialBoard board;
  TutorialScreenView* screen = nullptr;
  TutorialWellDoneView* wellDone = nullptr;
  Entity* interface = nullptr;  // the canvas with the title, the instructions and the "well done" panel
  Entity* stuckMessage = nullptr;  // shown while a stuck stroke waits for the level to start again
};

// Builds the whole tutorial scene under `parent`: the board, the screen that opens the tutorial level one
// frame later, the texts, and the win's wiring (the tutorial passed, "well done", then the scene
// `gameplaySceneIndex`).
TutorialScene BuildTutorialScene(Entity& parent, const TutorialBindings& bindings, int gameplaySceneIndex);

}  // namespace onestroke
