// Mouse-wheel turns on the desktop, kept until the frame hands them to the scroll views under the pointer.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace onestroke {

struct WheelTurn {
  Vec2 screenPosition;  // drawable pixels, origin at the bottom-left
  Vec2 notches;         // x: to the right; y: away from the user (towards the top of a list)
};

// One per run (Engine::Shared<MouseWheel>()): the platform adds turns between frames.
class MouseWheel {
 public:
  void Turn(const WheelTurn& turn) { _pending.push_back(turn); }
  std::vector<WheelTurn> TakePending() { return std::exchange(_pending, {}); }

 private:
  std::vector<WheelTurn> _pending;
};

}  // namespace onestroke
