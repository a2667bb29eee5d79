// What a script outside the game reads of it: the scenario tool's `state` and the browser's
// `window.onestroke.state()` print the same object. Points a finger would touch are in window pixels
// (origin at the top left), which are the page's CSS pixels in the browser.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace onestroke {

// Window pixels of a point in screen pixels (origin at the bottom left, drawable pixels).
Vec2 WindowPointOfScreen(Vec2 screen);
// The same as [x, y], rounded to a tenth of a pixel.
nlohmann::ordered_json WindowPoint(Vec2 screen);
// The dots of the board in the current scene (the tutorial's while it runs), in file order:
// [{"id", "px": [x, y]}]; empty without a level on the board.
nlohmann::ordered_json DotsOnScreen(Engine& engine);
// What the keyboard focus shows its ring on in the current scene: the button's name or "Dot:<id>";
// null while the ring is hidden.
nlohmann::ordered_json FocusShown(Engine& engine);
// A hand's place and the points it has still to visit, in level units; empty when hidden or arrived.
nlohmann::ordered_json HandPath(bool shown, Vec2 position, const std::vector<Vec2>& still);

// The state of the scene on screen, as README "sim" lists it: the tutorial board's while the tutorial
// runs, else the play field's with its popups' contents and the buttons a tap reaches ("buttons" by
// name, "buttonPoints" {"NAME": [x, y]} at their centres); an empty object on a scene without a board.
nlohmann::ordered_json GameState(Engine& engine);
std::string GameStateJson(Engine& engine);

}  // namespace onestroke
