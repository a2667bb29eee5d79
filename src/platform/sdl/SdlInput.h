// SDL input to the engine: fingers and the mouse (as one finger) to the touch source, keys and game
// controllers to the keyboard, the mouse wheel to the scroll views.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/core/GamepadKeys.h"
#include "platform/core/Keyboard.h"
#include "platform/core/MouseWheel.h"
#include "platform/core/Touch.h"

union SDL_Event;
struct _SDL_GameController;

namespace onestroke::sdl {

// Stops SDL from echoing touches as mouse events and the mouse as touches; call before SDL_Init.
void ConfigureInputHints();

// SDL's video start-up under X with no input method (the game takes no text): it would otherwise
// read the locale's whole compose table, about 50 million instructions. The input method is named
// by XMODIFIERS, so one that no server offers is named for the start-up alone and the player's own
// setting comes back for whatever the game launches later. Returns SDL_InitSubSystem's result.
int InitVideoWithoutInputMethod();

// Positions go out in drawable pixels with the origin at the bottom-left, from the screen facts
// (Screen::Set, kept current by the shell): finger events carry 0..1 of the window, mouse events
// window units. Whatever SDL still synthesises (mouse events from touches, touches from the mouse)
// is dropped here too, so each contact arrives once.
//
// In the shell: ConfigureInputHints() before SDL_Init; SdlInput input(engine.Touches(),
// engine.Shared<Keyboard>(), &engine.Shared<MouseWheel>()); Screen::Set(ReadScreenFacts(window)) at start and on every size
// change; input.Handle(event) for each event; input.ReleaseAll() when the app goes to the background.
// Game controllers (GamepadKeys: the d-pad and the left stick as arrows, A, B and X as Enter, Escape and
// Backspace) come once StartControllers has run; input.Tick(seconds) each frame presses the repeats of a
// held direction, on the clock of SDL's event timestamps (SDL_GetTicks).
class SdlInput {
 public:
  SdlInput(TouchSource& touches, Keyboard& keyboard, MouseWheel* wheel = nullptr)
      : _touches(touches), _keyboard(keyboard), _wheel(wheel), _gamepad(keyboard) {}
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Takes touch, mouse, key and controller events (true when the event was one). Losing the window's focus
  // lifts every finger (false: the shell handles that event too).
  bool Handle(const SDL_Event& event);
  // Lifts every finger where it last was (the app going to the background), and lets every controller
  // direction go.
  void ReleaseAll();

  // Starts SDL's game controller support: the controllers already plugged in and those plugged in
  // later are opened as they are announced. False (with a log line) when SDL cannot.
  bool StartControllers();
  void Tick(double nowSeconds) { _gamepad.Tick(nowSeconds); }
  // A controller direction is held: its repeats come without an event.
  bool HoldingDirection() const { return _gamepad.Holding(); }

  static KeyCode KeyCodeOf(int32_t sdlKeycode);

 private:
  using ContactKey = std::pair<int64_t, int64_t>;  // touch device, finger; the mouse has its own
  void Press(ContactKey key, Vec2 position);
  void Move(ContactKey key, Vec2 position);
  void Release(ContactKey key, Vec2 position);
  int FreeFingerId() const;

  struct Contact {
    int fingerId;
    Vec2 position;
  };
  TouchSource& _touches;
  Keyboard& _keyboard;
  MouseWheel* _wheel;  // wheel turns are dropped without one
  std::map<ContactKey, Contact> _contacts;
  GamepadKeys _gamepad;
  std::map<int32_t, _SDL_GameController*> _controllers;  // open controllers by joystick instance id
  std::map<int32_t, Vec2> _sticks;                        // their left sticks, y down
  bool _controllersStarted = false;
};

}  // namespace onestroke::sdl
