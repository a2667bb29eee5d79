// Translation of SDL finger, mouse and key events.
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/Screen.h"

namespace onestroke::sdl {
namespace {

// The mouse's own contact key: SDL never reports real fingers on this device id (it names the
// touches it makes up from the mouse with it, and those are dropped).
constexpr std::pair<int64_t, int64_t> kMouse{SDL_MOUSE_TOUCHID, 0};

// SDL measures the mouse in window units from the top left, while touches use pixels from the
// bottom left. At 2 pixels per point and a height of 1600, (100, 50) becomes (200, 1500).
Vec2 FromWindowUnits(int x, int y) {
  const ScreenFacts& s = Screen::Facts();
  return {static_cast<float>(x) * s.pixelsPerPoint, static_cast<float>(s.height) - static_cast<float>(y) * s.pixelsPerPoint};
}

// Finger positions arrive as fractions of the window, so no point scale is applied. On 800 x 1600
// pixels, (0.25, 0.1) becomes (200, 1440).
Vec2 FromNormalised(float x, float y) {
  const ScreenFacts& s = Screen::Facts();
  return {x * static_cast<float>(s.width), (1.f - y) * static_cast<float>(s.height)};
}

}  // namespace

void ConfigureInputHints() {
  // Both directions of SDL's conversion are turned off, so that one finger or click does not
  // arrive as two contacts. Handle also drops converted events by their device id.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

int InitVideoWithoutInputMethod() {
  constexpr const char* kVariable = "XMODIFIERS";
  std::optional<std::string> players;
  // Copied into a string because the setenv below may invalidate the pointer from getenv.
  if (const char* value = std::getenv(kVariable)) players = value;
  // The variable tells X programs which input method to use. It is changed only around the video
  // start, and since the environment is shared by the whole process, no other thread should be
  // using it meanwhile.
  setenv(kVariable, "@im=onestroke-takes-no-text", 1);
  const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
  // An unset variable is removed again rather than left empty, whether or not video started.
  if (players)
    setenv(kVariable, players->c_str(), 1);
  else
    unsetenv(kVariable);
  return result;
}

int SdlInput::FreeFingerId() const {
  // Gives the lowest id not in use: with 0 and 2 held, the next finger gets 1. The loop ends
  // because the held contacts are finite.
  for (int id = 0;; ++id) {
    bool used = false;
    for (const auto& [key, contact] : _contacts) used |= contact.fingerId == id;
    if (!used) return id;
  }
}

void SdlInput::Press(ContactKey key, Vec2 position) {
  auto it = _contacts.find(key);
  // A second press of a key that is still held keeps its finger id instead of taking another.
  if (it == _contacts.end()) it = _contacts.emplace(key, Contact{FreeFingerId(), position}).first;
  it->second.position = position;
  _touches.Press(it->second.fingerId, position);
}

void SdlInput::Move(ContactKey key, Vec2 position) {
  auto it = _contacts.find(key);
  // Ignores movement without a press, such as the mouse moving with no button held.
  if (it == _contacts.end()) return;
  it->second.position = position;
  _touches.Move(it->second.fingerId, position);
}

void SdlInput::Release(ContactKey key, Vec2 position) {
  auto it = _contacts.find(key);
  // An unknown key is normal here: after ReleaseAll, the real finger or button may still come up
  // later and must not be released twice.
  if (it == _contacts.end()) return;
  _touches.Release(it->second.fingerId, position);
  _contacts.erase(it);
}

void SdlInput::ReleaseAll() {
  // No event supplies a position here, so each contact ends where it was last seen. Once the map
  // is cleared, later moves do nothing until a new press.
  for (const auto& [key, contact] : _contacts) _touches.Release(contact.fingerId, contact.position);
  _contacts.clear();
}

// True means the event is of an input kind, even if it was dropped; false leaves it to the caller.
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
      // Other buttons are swallowed, so only the left one acts as a touch.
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
      // A flipped wheel reports both axes with the opposite sign, and this turns them back.
      const float sign = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      _wheel->Turn({FromWindowUnits(w.mouseX, w.mouseY), Vec2(w.preciseX, w.preciseY) * sign});
      return true;
    }
    case SDL_KEYDOWN: {
      const SDL_KeyboardEvent& k = event.key;
      const KeyCode code = KeyCodeOf(k.keysym.sym);
      if (code == KeyCode::Unknown) return true;
      const Uint16 mod = k.keysym.mod;
      // Ctrl and the GUI key share one flag, so shortcuts work with either. Auto-repeated presses
      // are passed on, marked by the last field.
      _keyboard.Press({code, (mod & (KMOD_CTRL | KMOD_GUI)) != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0, k.repeat != 0});
      return true;
    }
    case SDL_KEYUP:
      return true;
    case SDL_WINDOWEVENT:
      // The release events may go to another window once focus is lost, which would leave contacts
      // held. The event still returns false, so the caller can react to it as well.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      return false;
    default:
      return false;
  }
}

KeyCode SdlInput::KeyCodeOf(int32_t sym) {
  // Relies on the KeyCode letters being consecutive, as SDL's are: SDLK_d is 3 past SDLK_a and
  // gives A + 3. The digits and F1 to F12 below need the same order.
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
    // The back button of an Android device arrives as an ordinary key press.
    case SDLK_AC_BACK: return KeyCode::Back;
    default: return KeyCode::Unknown;
  }
}

}  // namespace onestroke::sdl
