// The keyboard and controller focus of a scene with a board: over the interface's buttons and the
// board's dots.
#pragma once

#include "platform/core/Entity.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

class GameView;
class KeyboardFocus;

// Under `root`; the ring follows `darkMode` (light when null).
KeyboardFocus* AddKeyNavigation(Entity& root, GameView& board, IValueRef<bool>* darkMode);

}  // namespace onestroke
