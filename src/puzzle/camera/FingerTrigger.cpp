// Touch relay: the engine's touch source to the three finger events.
#include "puzzle/camera/FingerTrigger.h"

#include "platform/core/Entity.h"

#include "platform/core/Engine.h"

namespace onestroke {

void FingerTrigger::Update(float /*dt*/) {
  // A copy: a handler may open a level, which must not disturb this frame's list.
  const std::vector<Touch> touches = engine()->Touches().Touches();
  for (const Touch& touch : touches) {
    switch (touch.phase) {
      case TouchPhase::Down: onFingerDown.Raise(touch); break;
      case TouchPhase::Held: onFingerUpDate.Raise(touch); break;
      case TouchPhase::Up: onFingerUp.Raise(touch); break;
    }
  }
}

}  // namespace onestroke
