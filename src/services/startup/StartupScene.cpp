// Scene choice at start-up.
#include "services/startup/StartupScene.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace onestroke {

// Picks the main scene once the passedTutorial flag reads true and the tutorial otherwise, a
// missing flag included, and loads the choice as soon as the component wakes.
int StartupScene::ChosenSceneBuildIndex() const {
  if (!passedTutorial) {
    Log::Warning("StartupScene has no passedTutorial flag; starting the tutorial", this);
    return tutorialSceneBuildIndex;
  }
  return passedTutorial->Value() ? mainSceneBuildIndex : tutorialSceneBuildIndex;
}

void StartupScene::Awake() { engine()->LoadScene(ChosenSceneBuildIndex()); }

}  // namespace onestroke
