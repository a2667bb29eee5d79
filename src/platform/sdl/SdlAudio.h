// Sound output on SDL2_mixer: one mixer channel per voice, clips decoded once and kept.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace onestroke {
class Engine;
}

namespace onestroke::sdl {

class SdlAudio final : public IAudioBackend {
 public:
  // Expects the mixer to be open (CreateAudio does that).
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  VoiceId Start(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsPlaying(VoiceId voice) const override;

 private:
  Mix_Chunk* ChunkOf(const AudioClip& clip);
  int FreeChannel();
  int ChannelOf(VoiceId voice) const;  // -1 when the voice no longer owns a channel

  std::unordered_map<const AudioClip*, Mix_Chunk*> _chunks;  // null when the file could not be decoded
  std::vector<VoiceId> _channelVoice;                         // the voice that last started on each channel
  VoiceId _nextId = 1;
};

// SDL2_mixer on the default audio device, or the silent output when there is none.
std::unique_ptr<IAudioBackend> CreateAudio();
// Hands the platform's sound output and haptics to the engine's shared Audio and Haptics objects.
void InstallAudioAndHaptics(Engine& engine);

}  // namespace onestroke::sdl
