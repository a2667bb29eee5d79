// Turns platform finger events into the frame's touch list.
#include "platform/core/Touch.h"

namespace onestroke {

void TouchSource::Press(int fingerId, Vec2 screenPosition) {
  Finger& f = _fingers[fingerId];
  f.position = screenPosition;
  f.down = true;
  f.landed = true;
  f.lifted = false;
}

void TouchSource::Move(int fingerId, Vec2 screenPosition) {
  auto it = _fingers.find(fingerId);
  if (it != _fingers.end() && it->second.down) it->second.position = screenPosition;
}

void TouchSource::Release(int fingerId, Vec2 screenPosition) {
  auto it = _fingers.find(fingerId);
  if (it == _fingers.end() || !it->second.down) return;
  it->second.down = false;
  it->second.lifted = true;
  it->second.liftPosition = screenPosition;
}

void TouchSource::BeginFrame() {
  _frame.clear();
  for (auto& [id, f] : _fingers) {
    const Vec2 heldAt = f.position;
    if (f.landed) _frame.push_back({id, TouchPhase::Down, heldAt, OverInterface(heldAt)});
    if (f.down || f.landed) _frame.push_back({id, TouchPhase::Held, heldAt, OverInterface(heldAt)});
    if (f.lifted) _frame.push_back({id, TouchPhase::Up, f.liftPosition, OverInterface(f.liftPosition)});
    f.landed = false;
    f.lifted = false;
  }
  std::erase_if(_fingers, [](const auto& entry) { return !entry.second.down; });
}

void TouchSource::EndFrame() { _frame.clear(); }

}  // namespace onestroke
