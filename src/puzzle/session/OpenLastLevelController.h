// Opens the last pack and level played once the play field has registered with the game session.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "puzzle/session/GameViewInstance.h"

namespace onestroke {

class OpenLastLevelController : public ComponentOf<OpenLastLevelController> {
 public:
  GameViewInstance* gameViewInstance = nullptr;
  IValueRef<bool>* IsAlreadyWinTodayChallenge = nullptr;
  Event<const PackPtr&, const LevelPtr&> lastLevelPlayingEvent;

  void RequiredBindings(BindingCheck& check) const override { check(gameViewInstance, "gameViewInstance"); }
  void Start() override;

 private:
  Routine IeOpenLastLevel();
};

}  // namespace onestroke
