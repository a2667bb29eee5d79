// Versions of the SDL libraries the game was built and runs with.
#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <png.h>

#include <SDL_mixer.h>

namespace onestroke::sdl {

std::string LibraryVersions() {
  SDL_version linked;
  SDL_GetVersion(&linked);
  const SDL_version* ttf = TTF_Linked_Version();
  // SDL_mixer is opened at the first sound: the version line, written at every start, names the one
  // built against rather than opening it.
  SDL_version mix;
  SDL_MIXER_VERSION(&mix);
  return fmt::format("SDL {}.{}.{}, SDL_ttf {}.{}.{}, libpng {}, SDL_mixer {}.{}.{}", linked.major, linked.minor,
                     linked.patch, ttf->major, ttf->minor, ttf->patch, png_get_libpng_ver(nullptr), mix.major,
                     mix.minor, mix.patch);
}

}  // namespace onestroke::sdl
