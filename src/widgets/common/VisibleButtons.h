// The interface buttons a person could press now, and pressing one as a finger would: for the scenario
// tool and tests.
#pragma once

#include <string>
#include <vector>

namespace onestroke {

class Engine;
namespace ui {
class Button;
}

// Active, interactable buttons that a tap on their centre would reach (nothing over them there, inside
// their clipping masks, on the screen), topmost first: later elements draw over earlier ones.
std::vector<ui::Button*> PressableButtons(Engine& engine);
// Scrolls the scroll views around the active, interactable button named `name` until a tap would reach
// it, as a person scrolls a list to a row below the fold; the button, or none when no scroll position
// brings one into reach.
ui::Button* ScrollIntoReach(Engine& engine, const std::string& name);
// Pointer down, up and click on every handler of the button's element, as a tap on it delivers them.
void PressButton(ui::Button& button);

}  // namespace onestroke
