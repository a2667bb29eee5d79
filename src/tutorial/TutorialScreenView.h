// The tutorial scene's screen: one frame after it opens it either leaves for the game-play scene (the
// tutorial is already passed, unless it is replayed) or puts the tutorial pack's first level on the board
// and starts the hand.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

class GameView;
class LevelDataObject;

class TutorialScreenView : public ComponentOf<TutorialScreenView> {
 public:
  GameView* _gameViewTutorial = nullptr;  // the play field under the tutorial's rules
  int gameplaySceneIndex = 2;
  std::shared_ptr<LevelDataObject> _tutorialPack;
  IValueRef<bool>* passedTutorial = nullptr;  // shared with the start-up scene
  bool replay = false;                         // the level goes up even when the tutorial is passed
  Event<> loadedTutorialLevelEvent;               // the level is on the board

  void Awake() override;
  // Loads the game-play scene one frame later; bound in the scene to the end of the tutorial.
  void LoadGamePlayScene();

 private:
  Routine IeProcessTutorial();
  Routine IeLoadGamePlayScene();
  void DoTutorial();
};

}  // namespace onestroke
