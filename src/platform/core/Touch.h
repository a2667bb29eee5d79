// Fingers on the screen, as the frame sees them: down, held every frame while down, up.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/core/Math.h"

namespace onestroke {

enum class TouchPhase { Down, Held, Up };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Down;
  Vec2 screenPosition;         // drawable pixels, origin at the bottom-left, y up
  bool overInterface = false;  // the finger is over an interface element that blocks touches
};

class TouchSource {
 public:
  // Called by the platform between frames.
  void Press(int fingerId, Vec2 screenPosition);
  void Move(int fingerId, Vec2 screenPosition);
  void Release(int fingerId, Vec2 screenPosition);

  // The frame's touches: per finger Down (the frame it lands), Held (every frame while down, the
  // landing frame too) and Up (the frame it lifts), in that order. A finger that moved several
  // times since the last frame is held once at each place it moved to, in order, so a quick swipe
  // still passes over everything under its path.
  const std::vector<Touch>& Touches() const { return _frame; }
  bool IsDown(int fingerId) const { return _fingers.count(fingerId) && _fingers.at(fingerId).down; }

  void SetInterfaceHitTest(std::function<bool(Vec2 screenPosition)> hitTest) { _hitTest = std::move(hitTest); }

  // A move longer than this many pixels is filled in with places at most this far apart (devices
  // report a fast finger far apart between two samples). 0, the default, takes moves as they come.
  void SetMaxStepPixels(float pixels) { _maxStep = pixels; }

  // The engine calls these around each frame.
  void BeginFrame();
  void EndFrame();

 private:
  struct Finger {
    Vec2 position;
    std::vector<Vec2> path;     // where it moved since the last frame, in order
    bool down = false;          // held now
    bool landed = false;        // pressed since the last frame
    bool lifted = false;        // released since the last frame
    Vec2 liftPosition;
  };
  bool OverInterface(Vec2 p) const { return _hitTest && _hitTest(p); }

  std::map<int, Finger> _fingers;
  std::vector<Touch> _frame;
  std::function<bool(Vec2)> _hitTest;
  float _maxStep = 0;
};

}  // namespace onestroke
