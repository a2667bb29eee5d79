// Assembles the main scene's play field: the board, its camera, the touch relay, the hint button, the
// status updater and the start-up reopening, wired to one another and to the game session. The game,
// the scenario tool and the tests all build the play field here, so they run the same one.
#pragma once

#include "app/PlayStores.h"
#include "platform/core/Entity.h"
#include "puzzle/level/PackGroupStore.h"

namespace onestroke {

class GameView;
class PathManager;
class GameViewCamera;
class FingerTrigger;
class HintCaller;
class HintHandView;
class GameStatusUpdater;
class OpenLastLevelController;
class GameViewInstance;
class ToastEvent;
class PopupManager;

// Everything the play field is bound to; it all outlives the scene.
struct PlayBindings {
  GameViewInstance* session = nullptr;
  PlayStores* stores = nullptr;
  ToastEvent* toasts = nullptr;
  PackGroupStore normalPacks;
  PackGroupStore dailyPacks;
};

// The components of a built play field.
struct MainScene {
  Entity* root = nullptr;
  GameView* gameView = nullptr;
  PathManager* pathManager = nullptr;
  GameViewCamera* camera = nullptr;
  FingerTrigger* fingers = nullptr;
  HintCaller* hintCaller = nullptr;
  HintHandView* hintHand = nullptr;
  GameStatusUpdater* status = nullptr;
  OpenLastLevelController* openLastLevel = nullptr;
  PopupManager* popups = nullptr;  // the main screen's popup layer (none on a bare play field)
};

// The board under `playField` and its way template, whose two dot views follow the chosen dot theme.
PathManager* BuildBoard(Entity& playField, PlayStores& stores);

// Binds the session to its saved values and the level scores (once per run).
void BindSession(GameViewInstance& session, PersistedValues& values);

// Builds the play field under `parent`. With `openLastLevel` the last level played opens once the play
// field has registered (the game); without it nothing opens by itself (tools and tests open levels).
MainScene BuildMainScene(Entity& parent, const PlayBindings& bindings, bool openLastLevel);

}  // namespace onestroke
