// Relays the frame's touches to the play field as three events: down, held (every frame) and up.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Touch.h"

namespace onestroke {

class FingerTrigger : public ComponentOf<FingerTrigger> {
 public:
  Event<const Touch&> onFingerDown;
  Event<const Touch&> onFingerUp;
  Event<const Touch&> onFingerUpDate;

  // Touches of the frame reach the relay in its update, per finger in the order down, held, up.
  void Update(float dt) override;
};

}  // namespace onestroke
