// Turns platform finger events into the frame's touch list.
#include "platform/core/Touch.h"

#include <algorithm>
#include <cmath>

namespace onestroke {
namespace {

// A jump across the whole screen is still filled in, but a glitch cannot flood the frame.
constexpr int kMostFilledSteps = 256;

}  // namespace

void TouchSource::Press(int fingerId, Vec2 screenPosition) {
  Finger& f = _fingers[fingerId];
  f.position = screenPosition;
  // The path starts with the landing place, which BeginFrame reports as Down and again as the
  // first Held.
  f.path.assign(1, screenPosition);
  f.down = true;
  f.landed = true;
  f.lifted = false;
}

void TouchSource::Move(int fingerId, Vec2 screenPosition) {
  auto it = _fingers.find(fingerId);
  if (it == _fingers.end() || !it->second.down) return;
  Finger& f = it->second;
  if (_maxStep > 0) {
    // With a maximum step of 10, a move of 25 pixels gives ceil(2.5) = 3 steps: two places are
    // filled in at one and two thirds, and the exact end follows below. Past the cap, the places
    // lie farther apart.
    const int steps = std::min(kMostFilledSteps, static_cast<int>(std::ceil(Vec2::Distance(f.position, screenPosition) / _maxStep)));
    for (int i = 1; i < steps; ++i)
      f.path.push_back(Vec2::Lerp(f.position, screenPosition, static_cast<float>(i) / static_cast<float>(steps)));
  }
  f.path.push_back(screenPosition);
  f.position = screenPosition;
}

void TouchSource::Release(int fingerId, Vec2 screenPosition) {
  auto it = _fingers.find(fingerId);
  if (it == _fingers.end() || !it->second.down) return;
  // The finger stays in the map so that BeginFrame can still report its Up.
  it->second.down = false;
  it->second.lifted = true;
  it->second.liftPosition = screenPosition;
}

void TouchSource::BeginFrame() {
  _frame.clear();
  for (auto& [id, f] : _fingers) {
    // A finger that has not moved still needs one place, so that it is held this frame.
    if (f.path.empty()) f.path.push_back(f.position);
    if (f.landed) _frame.push_back({id, TouchPhase::Down, f.path.front(), OverInterface(f.path.front())});
    // Testing landed as well gives a tap that began and ended between two frames its Held, between
    // Down and Up.
    if (f.down || f.landed)
      for (Vec2 heldAt : f.path) _frame.push_back({id, TouchPhase::Held, heldAt, OverInterface(heldAt)});
    if (f.lifted) _frame.push_back({id, TouchPhase::Up, f.liftPosition, OverInterface(f.liftPosition)});
    f.path.clear();
    f.landed = false;
    f.lifted = false;
  }
  // Lifted fingers go only after their Up is in the list.
  std::erase_if(_fingers, [](const auto& entry) { return !entry.second.down; });
}

void TouchSource::EndFrame() { _frame.clear(); }

}  // namespace onestroke
