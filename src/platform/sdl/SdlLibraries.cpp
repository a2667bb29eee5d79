// Versions of the SDL libraries the game was built and runs with.
#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <png.h>

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlMixer.h"

namespace onestroke::sdl {

std::string LibraryVersions() {
  SDL_version linked;
  SDL_GetVersion(&linked);
  const SDL_version* ttf = TTF_Linked_Version();
  const MixerApi* mixer = Mixer(kMixerSoname);  // opened on first use: asked here, it is opened now
  const SDL_version* mix = mixer ? mixer->Linked_Version() : nullptr;
  return fmt::format("SDL {}.{}.{}, SDL_ttf {}.{}.{}, libpng {}, SDL_mixer {}", linked.major, linked.minor,
                     linked.patch, ttf->major, ttf->minor, ttf->patch, png_get_libpng_ver(nullptr),
                     mix ? fmt::format("{}.{}.{}", mix->major, mix->minor, mix->patch) : std::string("missing"));
}

}  // namespace onestroke::sdl
