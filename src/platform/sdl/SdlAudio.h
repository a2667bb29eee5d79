// Sound output on SDL2_mixer: one mixer channel per voice, short clips decoded once and kept, long
// ones (music) streamed from their file on the mixer's music stream.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace onestroke {
class Engine;
}

namespace onestroke::sdl {

struct MixerApi;

// The SDL2_mixer library the game opens at the first sound.
inline constexpr const char* kMixerSoname = "libSDL2_mixer-2.0.so.0";

class SdlAudio final : public IAudioBackend {
 public:
  // Clips at least this long are streamed: decoding 40 s of music whole would hold up the first frame
  // and keep about 28 MB at the output rate.
  static constexpr double kStreamedSeconds = 8.0;

  // Expects the mixer to be open (CreateAudio does that).
  explicit SdlAudio(const MixerApi& mixer);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  VoiceId Start(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsPlaying(VoiceId voice) const override;
  // The device is paused while nothing could be heard: no sound playing but looping ones that are
  // paused or at volume 0 (switched-off music). It mixes again as soon as something can be heard.
  void Rest() override;

 private:
  Mix_Chunk* ChunkOf(const AudioClip& clip);
  Mix_Music* MusicOf(const AudioClip& clip);
  VoiceId StartMusic(const AudioClip& clip, float volume, bool loop);
  int FreeChannel();
  int ChannelOf(VoiceId voice) const;  // -1 when the voice no longer owns a channel
  bool Audible() const;
  void WakeDevice();

  const MixerApi& _mix;
  std::unordered_map<const AudioClip*, Mix_Chunk*> _chunks;  // null when the file could not be decoded
  std::unordered_map<const AudioClip*, Mix_Music*> _music;   // null when the file could not be opened
  std::vector<VoiceId> _channelVoice;                         // the voice that last started on each channel
  std::vector<bool> _channelLoops;
  VoiceId _musicVoice = kNoVoice;                             // the voice on the music stream
  bool _musicLoops = false;
  unsigned _device;                                           // the mixer's SDL device, 0 if unknown
  VoiceId _nextId = 1;
  bool _deviceResting = false;
};

// SDL2_mixer (opened from `mixerSoname`) on the default audio device, or the silent output when the
// library or the device is missing.
std::unique_ptr<IAudioBackend> CreateAudio(const char* mixerSoname = kMixerSoname);
// Hands the platform's sound output and haptics to the engine's shared Audio and Haptics objects; the
// sound output is opened at the first sound.
void InstallAudioAndHaptics(Engine& engine);

}  // namespace onestroke::sdl
