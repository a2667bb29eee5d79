// Tutorial screen: the choice one frame after opening, the tutorial level, leaving for game play.
#include "tutorial/TutorialScreenView.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "puzzle/level/LevelDataObject.h"
#include "puzzle/play/GameView.h"

namespace onestroke {

void TutorialScreenView::Awake() {
  AppSettings& settings = engine()->settings();
  settings.targetFrameRate = 60;
  settings.vSyncCount = 0;
  StartRoutine(IeProcessTutorial());
}

Routine TutorialScreenView::IeProcessTutorial() {
  co_await NextFrame();
  if (!replay && passedTutorial && passedTutorial->Value()) {
    engine()->LoadSceneAsync(gameplaySceneIndex);
    co_return;
  }
  DoTutorial();
}

void TutorialScreenView::DoTutorial() {
  std::shared_ptr<LevelData> level = _tutorialPack ? _tutorialPack->GetLevelData(0) : nullptr;
  if (!level || !_gameViewTutorial) {
    // Without its level the tutorial cannot be played; the player goes on to the game instead.
    Log::Error("TutorialScreenView has no tutorial level; going on to the game", this);
    engine()->LoadSceneAsync(gameplaySceneIndex);
    return;
  }
  _gameViewTutorial->OpenLevel(_tutorialPack, level);
  _gameViewTutorial->HintAllStepCurrentLevel();
  loadedTutorialLevelEvent.Raise();
}

void TutorialScreenView::LoadGamePlayScene() { StartRoutine(IeLoadGamePlayScene()); }

Routine TutorialScreenView::IeLoadGamePlayScene() {
  co_await NextFrame();
  engine()->LoadSceneAsync(gameplaySceneIndex);
}

}  // namespace onestroke
