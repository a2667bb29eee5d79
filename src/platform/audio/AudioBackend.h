// What the audio players need from a sound output: voices started from clips, stopped, paused, turned up or down.
#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace onestroke {

using VoiceId = uint64_t;  // one playing of a clip; never reused within a run
inline constexpr VoiceId kNoVoice = 0;

// The rate the output mixes at, mono (every clip is mono, none is panned). The game's sounds are made
// at it, so nothing is resampled while playing: a still screen with music costs the mixer little.
inline constexpr int kMixRateHz = 32000;
inline constexpr int kMixChannels = 1;

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  // Starts `clip` at `volume` (0..1), once or looping; kNoVoice (and a log line) when it cannot play.
  virtual VoiceId Start(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  // Started and neither stopped nor finished; a paused voice is still playing.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // While the game is paused and while a still screen rests (a few times a second at most): an output
  // may stop working while nothing can be heard, or let go of what it does not use.
  virtual void Rest() {}
};

}  // namespace onestroke
