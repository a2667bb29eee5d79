// Keyboard and controller navigation: a focus that the arrow keys move over what a finger could tap
// on the topmost screen (the interface's buttons, and the targets of sources such as a board's dots),
// Enter or Space pressing what it rests on, and a ring that shows it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Keyboard.h"
#include "widgets/focus/FocusOrder.h"
#include "widgets/focus/FocusRing.h"

namespace onestroke {

namespace ui {
class Button;
class ScrollRect;
}  // namespace ui

class IFocusSource;

// One place the focus can rest on.
struct FocusTarget {
  std::string name;  // the button's name, or the source's ("Dot:a"): what the scenario tool shows
  FocusSpot spot;
  bool round = false;                // the ring is a circle (a dot)
  ui::Button* button = nullptr;      // an interface button, pressed as a tap would press it ...
  ui::ScrollRect* list = nullptr;    // ... scrolled into view in its list
  IFocusSource* source = nullptr;    // or a source's target, known to it by `key`
  const void* key = nullptr;
};

// Targets that are not interface buttons (a board's dots).
class IFocusSource {
 public:
  virtual ~IFocusSource() = default;
  // Adds the targets that a tap would reach now.
  virtual void AddFocusTargets(std::vector<FocusTarget>& targets) = 0;
  // Where the target `key` is now, while a tap would reach it. Keys are only compared: what one
  // stood for may be gone.
  virtual std::optional<Rect> Locate(const void* key) const = 0;
  virtual void Activate(const void* key) = 0;
  // The target the focus starts on here, none to leave it to reading order.
  virtual const void* PreferredKey() { return nullptr; }
};

// Design note: the focus is remembered as what it rests on (a button, or a source's key), never as a
// place, and is looked up again each frame while the ring shows; when its target has gone (a popup
// opened or closed, a level changed) it moves to the best target still there: the preferred one of
// the source it was in, else the most recent target it rested on, else a source's preferred one, else
// the first in reading order. The ring shows from the first navigation key until a touch; that first
// key only shows it. Keys with Control or Alt held are left to the game's shortcuts.
//
// Keys: the arrows move (FocusOrder), Tab and Shift+Tab step through reading order (both stop at the
// ends), Enter and Space press (held, they do not repeat). A controller reaches it as those keys.
class KeyboardFocus : public ComponentOf<KeyboardFocus> {
 public:
  static constexpr int kHistory = 32;          // targets remembered to come back to
  static constexpr float kListMargin = 0.6f;   // of a target's height kept in view round it in a list

  std::vector<IFocusSource*> sources;  // besides the interface's buttons
  FocusRing* ring = nullptr;           // drawn round the focus while it shows
  // True while a screen that is not the game's takes the keys (a full-screen ad, as a phone's ad SDK
  // would): the focus then neither hears keys nor shows, and comes back afterwards. None: never.
  std::function<bool()> standsAside;

  // The focused target's name while the ring shows, empty otherwise.
  std::string ShownName() const { return _shown && _ringPlace ? _focus->name : std::string(); }

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate(float dt) override;  // a touch hides the ring; the focus follows its target

 private:
  struct Focus {
    std::string name;
    ui::Button* button = nullptr;
    IFocusSource* source = nullptr;
    const void* key = nullptr;
    bool round = false;
    bool Is(const FocusTarget& t) const { return button ? button == t.button : source == t.source && key == t.key; }
  };

  void OnKey(const KeyPress& press);
  std::vector<FocusTarget> Targets();
  // The focus's target among `targets`, or -1.
  int IndexOfFocus(const std::vector<FocusTarget>& targets) const;
  // True when the ring shows on one of `targets` already. Otherwise shows it, on the focus or on the
  // target to start from, and returns false: the first key only shows the ring.
  bool ReadyToAct(const std::vector<FocusTarget>& targets);
  const FocusTarget& StartTarget(const std::vector<FocusTarget>& targets) const;
  void FocusOn(const FocusTarget& target);
  void Move(FocusDirection direction);
  void Step(int by);
  void Press();
  // Where the focus's target is now, while it can take the focus.
  std::optional<FocusRingPlace> Locate() const;

  std::optional<Focus> _focus;
  std::vector<Focus> _history;  // oldest first
  bool _shown = false;
  std::optional<FocusRingPlace> _ringPlace;  // where the ring was found this frame
  Subscription _keys;
};

// The focus and its ring, on a canvas of their own over every other one (the ads' included), under
// `parent`. `darkMode` is the interface's mode (light when null).
KeyboardFocus* AddKeyboardFocus(Entity& parent, IValueRef<bool>* darkMode);

}  // namespace onestroke
