// What a script outside the game reads of it (the browser's `window.onestroke.state()`, the scenario
// tool's `dots`): the board or the tutorial board, the popups and the buttons, with the points a finger
// would touch in window pixels (origin at the top left; the page's CSS pixels in the browser).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace onestroke {

// Window pixels of a point in screen pixels (origin at the bottom left, drawable pixels).
Vec2 WindowPointOfScreen(Vec2 screen);
// The dots of the board in the current scene (the tutorial's while it runs), in file order:
// [{"id", "px": [x, y]}]; empty without a level on the board.
nlohmann::ordered_json DotsOnScreen(Engine& engine);
// What the keyboard focus shows its ring on in the current scene: the button's name or "Dot:<id>";
// null while the ring is hidden.
nlohmann::ordered_json FocusShown(Engine& engine);
// One JSON object: "tutorial", "level", "won", "selected", "history" (the main board's drawn pairs),
// "ways" ([{"from", "to", "drawn"}]), "dots" (as DotsOnScreen), "hints", "counter", "popups" (the
// showing popups' kinds, bottom to top), "focus" (as FocusShown) and "buttons" ({"NAME": [x, y]}: the buttons a tap reaches now,
// topmost first, at their centres).
std::string GameStateJson(Engine& engine);

}  // namespace onestroke
