// A game controller as the keys it stands for: the d-pad and the left stick are the arrow keys (held,
// they repeat), A is Enter, B Escape and X Backspace. The platform feeds it the controller's events;
// it raises key presses on the keyboard.
#pragma once

#include <optional>
#include <set>

#include "platform/core/Keyboard.h"

namespace onestroke {

enum class PadButton { A, B, X, DpadUp, DpadDown, DpadLeft, DpadRight };

// Design note: the d-pad and the stick each hold at most one direction; the d-pad's wins while it is
// held, and the last d-pad direction pressed wins among several. Whenever the held direction changes
// its key is pressed once, then again after kRepeatDelaySeconds and every kRepeatSeconds while it stays
// (as a held key repeats). The stick holds a direction once its larger axis passes kStickDeadZone and
// keeps it until that axis falls back under kStickRelease, so a stick resting near the threshold does
// not flicker.
class GamepadKeys {
 public:
  static constexpr float kStickDeadZone = 0.5f;   // of the stick's travel
  static constexpr float kStickRelease = 0.35f;
  static constexpr double kRepeatDelaySeconds = 0.4;
  static constexpr double kRepeatSeconds = 0.12;

  explicit GamepadKeys(Keyboard& keyboard) : _keyboard(keyboard) {}

  void Button(PadButton button, bool down, double nowSeconds);
  // The left stick, each axis -1..1, y growing downwards (as controllers report it).
  void Stick(float x, float y, double nowSeconds);
  // Presses the repeats that are due.
  void Tick(double nowSeconds);
  // A direction is held: repeats will come without any event (the shell must not sleep through them).
  bool Holding() const { return _held.has_value(); }
  // Everything let go (the controller went away).
  void ReleaseAll();

 private:
  void Update(double nowSeconds);  // follows a change of the held direction

  Keyboard& _keyboard;
  std::set<KeyCode> _dpad;                // d-pad directions held
  std::optional<KeyCode> _lastDpad;       // the latest of them
  std::optional<KeyCode> _stick;          // the stick's direction
  std::optional<KeyCode> _held;           // the direction whose key repeats
  double _nextRepeat = 0;
};

}  // namespace onestroke
