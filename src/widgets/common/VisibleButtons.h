// The interface buttons a person could press now, and pressing one as a finger would: for the keyboard
// focus, the scenario tool and tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace onestroke {

class Engine;
namespace ui {
class Button;
class ScrollRect;
}

// A button the keyboard focus may rest on, and the scrolling list it lies in (none outside a list).
struct FocusableButton {
  ui::Button* button = nullptr;
  ui::ScrollRect* list = nullptr;
};

// Active, interactable buttons that a tap on their centre would reach (nothing over them there, inside
// their clipping masks, on the screen), topmost first: later elements draw over earlier ones.
std::vector<ui::Button*> PressableButtons(Engine& engine);
// The pressable buttons, topmost first, and those that scrolling their list would bring into reach:
// further down a vertical list whose window a tap reaches where it is closest to them.
std::vector<FocusableButton> FocusableButtons(Engine& engine);
// The button as FocusableButtons would list it now, or none (it is gone, hidden, disabled or covered).
// `button` is only compared, never followed, until it is found on the screen.
std::optional<FocusableButton> StillFocusable(Engine& engine, const ui::Button* button);
// Scrolls the scroll views around the active, interactable button named `name` until a tap would reach
// it, as a person scrolls a list to a row below the fold; the button, or none when no scroll position
// brings one into reach.
ui::Button* ScrollIntoReach(Engine& engine, const std::string& name);
// Pointer down, up and click on every handler of the button's element, as a tap on it delivers them.
void PressButton(ui::Button& button);

}  // namespace onestroke
