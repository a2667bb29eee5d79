// The SDL2_mixer calls the game makes, from the library opened when the first sound plays (dlopen):
// linked, its codecs (FLAC, MP3, Opus, MOD, MIDI with their own dependencies) would all load before
// the first frame, though the game plays only WAV.
#pragma once

#include <SDL_mixer.h>

namespace onestroke::sdl {

#define ONESTROKE_MIXER_CALLS(X)                                                                   \
  X(OpenAudio) X(CloseAudio) X(AllocateChannels) X(GroupAvailable) X(LoadWAV_RW) X(LoadMUS)        \
  X(FreeChunk) X(FreeMusic) X(PlayChannelTimed) X(PlayMusic) X(HaltChannel) X(HaltMusic) X(Volume) \
  X(VolumeMusic) X(Pause) X(Resume) X(Paused) X(Playing) X(PauseMusic) X(ResumeMusic)              \
  X(PausedMusic) X(PlayingMusic)

struct MixerApi {
#define ONESTROKE_MIXER_FIELD(name) decltype(&Mix_##name) name = nullptr;
  ONESTROKE_MIXER_CALLS(ONESTROKE_MIXER_FIELD)
#undef ONESTROKE_MIXER_FIELD
};

// SDL2_mixer opened from `soname` (a fixed library name, never a path from outside) and every call
// bound; null, with one log line, when the library or a call is missing. The library the game opens
// is opened once and kept for the run; the browser build links it instead.
const MixerApi* Mixer(const char* soname);

}  // namespace onestroke::sdl
