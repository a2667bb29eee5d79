// The page around the game: its visibility, the browser's back button, the loading screen and the
// game's state for scripts (`window.onestroke.state()`).
#pragma once

#include <functional>
#include <string>

namespace onestroke::web {

// `hidden(true)` when the page is hidden or left (visibilitychange, pagehide), `hidden(false)` when
// it shows again. Runs inside the browser's event, the last moment a page surely gets.
void OnPageHidden(std::function<void(bool hidden)> hidden);
// The browser's back button: the page keeps one history entry of its own, so back stays in the game
// and runs `back` (as the phone's back key would).
void OnBackButton(std::function<void()> back);
// `window.onestroke.state()` returns what `state` gives (a JSON text), its "px" points and "buttons"
// moved from the canvas's pixels to the page's.
void SetStateSource(std::function<std::string()> state);
// The first picture is on screen: the loading screen goes.
void ShowGame();
// The canvas's size in CSS pixels (the window the game opens: the page inside its safe area).
int PageWidth();
int PageHeight();
// A short line on the page itself, for when the game cannot start.
void ShowPageMessage(const std::string& text);

}  // namespace onestroke::web
