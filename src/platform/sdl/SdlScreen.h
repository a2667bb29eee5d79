// Screen facts read from an SDL window: drawable size, pixel density, dots per inch, safe area.
#pragma once

#include "platform/core/Screen.h"

struct SDL_Window;

namespace onestroke::sdl {

// Dots per inch: the display's own figure on phones; on the desktop one window unit counts as one
// density-independent pixel (160 x the pixel density), since desktop figures mislead more than help.
// The safe area is the whole drawable (SDL 2 reports no insets).
ScreenFacts ReadScreenFacts(SDL_Window* window);

}  // namespace onestroke::sdl
