// Translation of SDL finger, mouse and key events.
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace onestroke::sdl {
namespace {

// The mouse's own contact key: SDL never reports real fingers on this device id (it names the
// touches it makes up from the mouse with it, and those are dropped).
constexpr std::pair<int64_t, int64_t> kMouse{SDL_MOUSE_TOUCHID, 0};

// Scales window units to pixels and flips y. With 2 pixels per point and a height of 1200, (100,
// 50) becomes (200, 1100).
Vec2 FromWindowUnits(int x, int y) {
  const ScreenFacts& s = Screen::Facts();
  return {static_cast<float>(x) * s.pixelsPerPoint, static_cast<float>(s.height) - static_cast<float>(y) * s.pixelsPerPoint};
}

// A button without a counterpart gives nullopt, and Handle then takes the event without acting on
// it.
std::optional<PadButton> PadButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
  }
}

double Seconds(Uint32 timestampMs) { return static_cast<double>(timestampMs) / 1000.0; }

// The negative range is one step longer: -32768 / 32767 falls just below -1 and is clamped, while
// 32767 gives exactly 1.
float AxisValue(Sint16 value) { return std::max(-1.f, static_cast<float>(value) / 32767.f); }

// The input is a fraction of the window, so the drawable size alone scales it and pixelsPerPoint
// plays no part; y 0, the top, becomes the full height.
Vec2 FromNormalised(float x, float y) {
  const ScreenFacts& s = Screen::Facts();
  return {x * static_cast<float>(s.width), (1.f - y) * static_cast<float>(s.height)};
}

}  // namespace

void ConfigureInputHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

int InitVideoWithoutInputMethod() {
  constexpr const char* kVariable = "XMODIFIERS";
  std::optional<std::string> players;
  // Copied, because setenv may invalidate the pointer getenv returned. An unset variable stays
  // nullopt, so it is unset again afterwards rather than left empty.
  if (const char* value = std::getenv(kVariable)) players = value;
  setenv(kVariable, "@im=onestroke-takes-no-text", 1);
  const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (players)
    setenv(kVariable, players->c_str(), 1);
  else
    unsetenv(kVariable);
  return result;
}

SdlInput::~SdlInput() {
  // Controllers are closed while their subsystem is still up. The subsystem is quit only if
  // StartControllers succeeded, since SDL counts starts and quits.
  for (const auto& [id, controller] : _controllers) SDL_GameControllerClose(controller);
  if (_controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlInput::StartControllers() {
  // A repeated call must not start the subsystem again, as the destructor quits it just once.
  if (_controllersStarted) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Info(std::string("Game controllers are not available: ") + SDL_GetError());
    return false;
  }
  _controllersStarted = true;
  return true;
}

int SdlInput::FreeFingerId() const {
  // Finds the smallest id no contact holds: with 0 and 2 in use it returns 1. Ids are therefore
  // reused once a finger lifts.
  for (int id = 0;; ++id) {
    bool used = false;
    for (const auto& [key, contact] : _contacts) used |= contact.fingerId == id;
    if (!used) return id;
  }
}

void SdlInput::Press(ContactKey key, Vec2 position) {
  auto it = _contacts.find(key);
  // A second press of a contact that is still down keeps its finger id instead of taking another.
  if (it == _contacts.end()) it = _contacts.emplace(key, Contact{FreeFingerId(), position}).first;
  it->second.position = position;
  _touches.Press(it->second.fingerId, position);
}

void SdlInput::Move(ContactKey key, Vec2 position) {
  auto it = _contacts.find(key);
  // Motion without a press is dropped: the mouse hovering with no button down, or a finger that
  // ReleaseAll has already lifted.
  if (it == _contacts.end()) return;
  it->second.position = position;
  _touches.Move(it->second.fingerId, position);
}

void SdlInput::Release(ContactKey key, Vec2 position) {
  auto it = _contacts.find(key);
  // A release that arrives after ReleaseAll finds no contact, so the touch source does not get a
  // second one.
  if (it == _contacts.end()) return;
  _touches.Release(it->second.fingerId, position);
  _contacts.erase(it);
}

void SdlInput::ReleaseAll() {
  // Each contact is lifted at its stored position, as there is no event here to supply one; this
  // is why Press and Move keep that position current.
  for (const auto& [key, contact] : _contacts) _touches.Release(contact.fingerId, contact.position);
  _contacts.clear();
  _gamepad.ReleaseAll();
}

// True means the event belongs to input, even when it is ignored, as with an unmapped key or a
// right click.
bool SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return true;  // the mouse, already taken as itself
      const ContactKey key{f.touchId, f.fingerId};
      const Vec2 at = FromNormalised(f.x, f.y);
      if (event.type == SDL_FINGERDOWN) Press(key, at);
      else if (event.type == SDL_FINGERMOTION) Move(key, at);
      else Release(key, at);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return true;
      if (event.type == SDL_MOUSEBUTTONDOWN) Press(kMouse, FromWindowUnits(b.x, b.y));
      else Release(kMouse, FromWindowUnits(b.x, b.y));
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) Move(kMouse, FromWindowUnits(event.motion.x, event.motion.y));
      return true;
    case SDL_MOUSEWHEEL: {
      const SDL_MouseWheelEvent& w = event.wheel;
      if (w.which == SDL_TOUCH_MOUSEID || !_wheel) return true;
      // SDL reports a flipped wheel with its values negated, so the sign turns them back. The
      // precise values keep the fractions of a step that smooth wheels and touchpads send.
      const float sign = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      _wheel->Turn({FromWindowUnits(w.mouseX, w.mouseY), Vec2(w.preciseX, w.preciseY) * sign});
      return true;
    }
    case SDL_KEYDOWN: {
      const SDL_KeyboardEvent& k = event.key;
      const KeyCode code = KeyCodeOf(k.keysym.sym);
      if (code == KeyCode::Unknown) return true;
      const Uint16 mod = k.keysym.mod;
      // Control and the GUI key (Command on a Mac) share one flag, so a shortcut works with
      // either.
      _keyboard.Press({code, (mod & (KMOD_CTRL | KMOD_GUI)) != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0, k.repeat != 0});
      return true;
    }
    case SDL_KEYUP:
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      // Here "which" is a device index, but in the removal and axis events it is the joystick
      // instance id. The maps use the instance id so that those events find their entry.
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // SDL counts the opens of one controller, so this close gives back only the extra one and
        // the stored pointer stays open.
        if (!_controllers.emplace(id, controller).second) SDL_GameControllerClose(controller);  // announced twice
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = _controllers.find(event.cdevice.which); it != _controllers.end()) {
        SDL_GameControllerClose(it->second);
        _controllers.erase(it);
        _sticks.erase(event.cdevice.which);
        // All controllers feed the same _gamepad, so unplugging one lets go of everything held,
        // directions held on another controller included. Without this, a direction held at the
        // moment of unplugging would go on repeating.
        _gamepad.ReleaseAll();
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const std::optional<PadButton> button = PadButtonOf(event.cbutton.button))
        _gamepad.Button(*button, event.type == SDL_CONTROLLERBUTTONDOWN, Seconds(event.cbutton.timestamp));
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      const SDL_ControllerAxisEvent& a = event.caxis;
      if (a.axis != SDL_CONTROLLER_AXIS_LEFTX && a.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
      // An event carries one axis, so the other is remembered per controller. If x was 1 and y now
      // arrives as 16384, the stick goes out as about (1, 0.5). A controller's first event starts
      // from a new entry.
      Vec2& stick = _sticks[a.which];
      (a.axis == SDL_CONTROLLER_AXIS_LEFTX ? stick.x : stick.y) = AxisValue(a.value);
      _gamepad.Stick(stick.x, stick.y, Seconds(a.timestamp));
      return true;
    }
    case SDL_WINDOWEVENT:
      // The releases of whatever is held may go to another window from now on, so they are not
      // waited for.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      return false;
    default:
      return false;
  }
}

KeyCode SdlInput::KeyCodeOf(int32_t sym) {
  // Relies on the letters being consecutive in both enumerations: SDLK_c is two past SDLK_a and
  // maps to two past KeyCode::A. The digits and F1 to F12 below depend on the same, so inserting
  // an enumerator inside one of these ranges would shift the keys after it.
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (sym - SDLK_0));
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_AC_BACK: return KeyCode::Back;
    default: return KeyCode::Unknown;
  }
}

}  // namespace onestroke::sdl
