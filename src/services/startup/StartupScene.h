// Sends a new player to the tutorial scene and a returning player to the main scene.
#pragma once

#include "platform/core/Component.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {


class StartupScene : public ComponentOf<StartupScene> {
 public:
  int tutorialSceneBuildIndex = 1;
  int mainSceneBuildIndex = 2;
  IValueRef<bool>* passedTutorial = nullptr;  // set once the tutorial is won

  // Replaces the start-up scene by the main scene once the tutorial is passed, by the tutorial otherwise.
  void Awake() override;
  int ChosenSceneBuildIndex() const;
};

}  // namespace onestroke
