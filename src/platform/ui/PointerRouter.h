// Turns the frame's touches into pointer events for interface elements (presses, clicks, drags).
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "platform/core/MouseWheel.h"
#include "platform/core/Touch.h"
#include "platform/ui/PointerEvents.h"

namespace onestroke {
class Engine;
class Entity;
}  // namespace onestroke

namespace onestroke::ui {

// Design note: a press goes to the nearest element at or above the hit element that handles presses
// (or clicks); a drag to the nearest one that handles drags. When the finger moves past the drag
// threshold the drag begins, and if another element took the press, that press ends with a pointer
// up and no click: a finger that scrolls a list does not press the button it started on. A click
// needs the finger to lift over the element that took the press. Elements are remembered between
// frames and forgotten once they leave the tree. Wheel turns go to the nearest scroll handler at or
// above the element under the pointer.
class PointerRouter {
 public:
  // Routes the engine's touches for this frame over its scene and persistent roots; later calls in
  // the same frame do nothing (every canvas asks).
  void RouteFrame(Engine& engine);
  void Route(std::span<const Touch> touches, std::span<Entity* const> roots);
  void Scroll(const WheelTurn& turn, std::span<Entity* const> roots);

  // Distance a finger must travel before a press becomes a drag: 8 density-independent pixels.
  static float DragThresholdPixels();

 private:
  struct Pointer {
    Vec2 pressPosition;
    Vec2 lastPosition;
    Entity* press = nullptr;  // element that took the press
    Entity* drag = nullptr;   // element that would take a drag
    bool dragging = false;
  };
  void Down(int finger, Vec2 position, std::span<Entity* const> roots);
  void Move(Pointer& pointer, int finger, Vec2 position);
  void Up(int finger, Vec2 position, std::span<Entity* const> roots);
  void ForgetVanished(std::span<Entity* const> roots);

  std::map<int, Pointer> _pointers;
  int64_t _routedFrame = -1;
};

}  // namespace onestroke::ui
