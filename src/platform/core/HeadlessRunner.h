// Runs an engine without a window: fixed frame steps, injected touches, pause and resume.
#pragma once

#include "platform/core/Engine.h"

namespace onestroke {

class HeadlessRunner {
 public:
  HeadlessRunner();
  Engine& engine() { return *_engine; }

  // Runs `frames` frames of `dt` seconds; the real-time clock advances with them.
  void Step(int frames = 1, float dt = 1.f / 60.f);
  // Runs frames until `seconds` of game time have passed (at least one).
  void RunFor(double seconds, float dt = 1.f / 60.f);

  void Press(Vec2 screen, int finger = 0) { _engine->Touches().Press(finger, screen); }
  void Move(Vec2 screen, int finger = 0) { _engine->Touches().Move(finger, screen); }
  void Release(Vec2 screen, int finger = 0) { _engine->Touches().Release(finger, screen); }
  void Pause() { _engine->Pause(true); }
  void Resume() { _engine->Pause(false); }

 private:
  ManualRealtimeClock* _realtime;
  std::unique_ptr<Engine> _engine;
};

}  // namespace onestroke
