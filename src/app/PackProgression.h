// What follows a pack's last unwon level: the pack-complete message, then the next pack.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace onestroke {

class GameRun;
class Popup;
class PopupGameComplete;

// Opens the pack-complete message (naming the finished pack), then the first normal pack, in play order,
// that has a level not won yet, on its first unwon level. When every level of every pack is won the
// game's closing screen shows instead, with the totals, and the level just won opens again.
void ContinueAfterPackComplete(GameRun& run, Popup* message, PopupGameComplete* gameComplete);

// In the main scene: answers the session's pack-complete event while the scene is up (the session
// outlives the scene, so the subscription goes with it).
class PackCompleteListener : public ComponentOf<PackCompleteListener> {
 public:
  GameRun* run = nullptr;
  Popup* message = nullptr;                  // the pack-complete popup
  PopupGameComplete* gameComplete = nullptr;  // the game's closing screen
  void RequiredBindings(BindingCheck& check) const override { check(run, "run"); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription _packComplete;
};

}  // namespace onestroke
