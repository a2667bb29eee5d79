// What follows a pack's last unwon level: the pack-complete message, then the next pack.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace onestroke {

class GameRun;
class Popup;

// Opens the pack-complete message (naming the finished pack), then the next normal pack on its first
// unwon level (its first level when all are won). After the last pack the game-complete message shows
// instead and the level just won opens again.
void ContinueAfterPackComplete(GameRun& run, Popup* message);

// In the main scene: answers the session's pack-complete event while the scene is up (the session
// outlives the scene, so the subscription goes with it).
class PackCompleteListener : public ComponentOf<PackCompleteListener> {
 public:
  GameRun* run = nullptr;
  Popup* message = nullptr;  // the pack-complete popup
  void RequiredBindings(BindingCheck& check) const override { check(run, "run"); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription _packComplete;
};

}  // namespace onestroke
