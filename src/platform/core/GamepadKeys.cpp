// Controller buttons and stick to key presses.
#include "platform/core/GamepadKeys.h"

#include <algorithm>
#include <cmath>

namespace onestroke {

namespace {

// Controller events reduce to one held arrow direction and key presses on the keyboard. D-pad and
// stick events each update their own state and then meet in Update, which presses a newly held
// direction at once and schedules its first repeat; Tick raises the later ones. Callers pass the
// same clock to all three, since repeat times are compared against it.
std::optional<KeyCode> DpadKey(PadButton button) {
  switch (button) {
    case PadButton::DpadUp: return KeyCode::Up;
    case PadButton::DpadDown: return KeyCode::Down;
    case PadButton::DpadLeft: return KeyCode::Left;
    case PadButton::DpadRight: return KeyCode::Right;
    default: return std::nullopt;
  }
}

KeyCode ActionKey(PadButton button) {
  switch (button) {
    case PadButton::A: return KeyCode::Enter;
    case PadButton::B: return KeyCode::Escape;
    default: return KeyCode::Backspace;  // X
  }
}

// How far the stick leans toward `direction` (negative: away from it).
float Lean(KeyCode direction, float x, float y) {
  switch (direction) {
    case KeyCode::Up: return -y;
    case KeyCode::Down: return y;
    case KeyCode::Left: return -x;
    default: return x;
  }
}

}  // namespace

void GamepadKeys::Button(PadButton button, bool down, double nowSeconds) {
  if (const std::optional<KeyCode> key = DpadKey(button)) {
    if (down) {
      _dpad.insert(*key);
      _lastDpad = key;
    } else {
      _dpad.erase(*key);
      // When the latest direction goes, the lowest KeyCode still held takes over, whatever the
      // order of pressing, and Update presses its key.
      if (_lastDpad == key) _lastDpad = _dpad.empty() ? std::nullopt : std::optional<KeyCode>(*_dpad.begin());
    }
    Update(nowSeconds);
    return;
  }
  if (down) _keyboard.Press({ActionKey(button)});
}

void GamepadKeys::Stick(float x, float y, double nowSeconds) {
  // Release is tested before capture so that a flick from left to right switches within one call.
  // Held Right at (0.4, 0.9) stays Right, since its own lean 0.4 is not under 0.35.
  if (_stick && Lean(*_stick, x, y) < kStickRelease) _stick.reset();
  if (!_stick && std::max(std::fabs(x), std::fabs(y)) >= kStickDeadZone)
    _stick = std::fabs(x) > std::fabs(y) ? (x > 0 ? KeyCode::Right : KeyCode::Left) : (y > 0 ? KeyCode::Down : KeyCode::Up);
  Update(nowSeconds);
}

void GamepadKeys::Update(double nowSeconds) {
  const std::optional<KeyCode> held = _lastDpad ? _lastDpad : _stick;
  if (held == _held) return;
  _held = held;
  if (!_held) return;
  _keyboard.Press({*_held});
  _nextRepeat = nowSeconds + kRepeatDelaySeconds;
}

void GamepadKeys::Tick(double nowSeconds) {
  if (!_held || nowSeconds < _nextRepeat) return;
  KeyPress repeat{*_held};
  repeat.repeat = true;
  _keyboard.Press(repeat);
  // A late tick presses once, not once per interval missed.
  _nextRepeat += kRepeatSeconds;
  // Due at 1.00 and ticked at 1.50, the next would be 1.12, already past, so it becomes 1.62.
  if (_nextRepeat <= nowSeconds) _nextRepeat = nowSeconds + kRepeatSeconds;
}

void GamepadKeys::ReleaseAll() {
  _dpad.clear();
  _lastDpad.reset();
  _stick.reset();
  _held.reset();
}

}  // namespace onestroke
