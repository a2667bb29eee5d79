// Binding SDL2_mixer's calls at the first sound.
#include "platform/sdl/SdlMixer.h"

#include <map>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"

namespace onestroke::sdl {

#ifdef __EMSCRIPTEN__
// The browser build has no shared libraries: SDL2_mixer is linked in.
const MixerApi* Mixer(const char*) {
  static const MixerApi api = [] {
    MixerApi linked;
#define ONESTROKE_MIXER_LINK(name) linked.name = &Mix_##name;
    ONESTROKE_MIXER_CALLS(ONESTROKE_MIXER_LINK)
#undef ONESTROKE_MIXER_LINK
    return linked;
  }();
  return &api;
}
#else
const MixerApi* Mixer(const char* soname) {
  struct Opened {
    std::unique_ptr<SharedLibrary> library;
    MixerApi api;
    bool bound = false;
  };
  static std::map<std::string, Opened> opened;  // by library name: tried once each
  const auto [it, first] = opened.try_emplace(soname);
  Opened& entry = it->second;
  if (first) {
    entry.library = std::make_unique<SharedLibrary>(soname);
    bool bound = entry.library->Loaded();
#define ONESTROKE_MIXER_BIND(name) bound = bound && entry.library->Bind(entry.api.name, "Mix_" #name);
    ONESTROKE_MIXER_CALLS(ONESTROKE_MIXER_BIND)
#undef ONESTROKE_MIXER_BIND
    entry.bound = bound;
    if (!bound) Log::Info("SDL_mixer could not be loaded, the game runs silent: " + entry.library->Error());
  }
  return entry.bound ? &entry.api : nullptr;
}
#endif

}  // namespace onestroke::sdl
