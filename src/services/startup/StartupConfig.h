// First component of the start-up scene: frame pacing, screen behaviour and the configured start-up actions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace onestroke {

// One configured start-up action; an entry without `run` is skipped.
struct StartupAction {
  std::string name;  // for the log
  std::function<void()> run;
};

class StartupConfig : public ComponentOf<StartupConfig> {
 public:
  static constexpr int kTargetFrameRate = 60;

  std::vector<StartupAction> initActions;  // run in list order when the component wakes

  // 60 frames per second, vertical sync off, the screen kept awake, the actions in order, and the game
  // paused whenever it loses focus.
  void Awake() override;
};

}  // namespace onestroke
