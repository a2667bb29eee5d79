// What follows a pack's last unwon level: a message, then the next pack (until the pack screens take
// this over with their own popup).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace onestroke {

class GameRun;

// Shows the pack-complete message and opens the next normal pack on its first unwon level (its first
// level when all are won). After the last pack only the message shows.
void ContinueAfterPackComplete(GameRun& run);

// In the main scene: answers the session's pack-complete event while the scene is up (the session
// outlives the scene, so the subscription goes with it).
class PackCompleteListener : public ComponentOf<PackCompleteListener> {
 public:
  GameRun* run = nullptr;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription _packComplete;
};

}  // namespace onestroke
