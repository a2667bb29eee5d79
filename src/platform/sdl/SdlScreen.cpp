// Reading the screen facts from SDL.
#include "platform/sdl/SdlScreen.h"

#include <SDL.h>

namespace onestroke::sdl {

// Derives the size, scale, density and safe area of a window from SDL, and returns the default
// facts when there is no window or it has no pixels.
ScreenFacts ReadScreenFacts(SDL_Window* window) {
  ScreenFacts facts;
  if (!window) return facts;
  int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
  if (pixelWidth <= 0 || pixelHeight <= 0) return facts;
  facts.width = pixelWidth;
  facts.height = pixelHeight;
  // A window 400 units wide with 800 pixels gives 2, and so 320 dpi below.
  facts.pixelsPerPoint = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.f;
  facts.dpi = 160.f * facts.pixelsPerPoint;
#ifdef __ANDROID__
  // The display's own diagonal dpi replaces the estimate if SDL can report one.
  float diagonalDpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &diagonalDpi, nullptr, nullptr) == 0 && diagonalDpi > 0)
    facts.dpi = diagonalDpi;
#endif
  facts.safeArea = {0, 0, static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
  return facts;
}

}  // namespace onestroke::sdl
