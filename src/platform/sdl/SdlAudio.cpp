// SDL2_mixer voices and the start-up of the platform's sound and haptics.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/sdl/SdlHaptics.h"

namespace onestroke::sdl {

namespace {

constexpr int kChunkFrames = 1024;  // 32 ms at the mixing rate: low latency for touches without crackling
constexpr int kStartChannels = 16;
constexpr int kMostChannels = 64;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The device the mixer opened: SDL numbers devices from 1 and only the mixer opens one.
SDL_AudioDeviceID MixerDevice() {
  constexpr SDL_AudioDeviceID kFirst = 1, kLast = 16;
  for (SDL_AudioDeviceID id = kFirst; id <= kLast; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
  return 0;
}

// Silence after the sound device failed to open. The audio subsystem stays up through the start
// (shutting it down can wait a tenth of a second for the driver's threads) and goes at the first rest,
// where that wait is not seen: left up, ALSA's device watch wakes ten times a second for nothing.
class UnopenedAudio final : public SilentAudio {
 public:
  void Rest() override {
    if (std::exchange(_subsystemUp, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

 private:
  bool _subsystemUp = true;
};

}  // namespace

SdlAudio::SdlAudio()
    : _channelVoice(static_cast<size_t>(Mix_AllocateChannels(kStartChannels)), kNoVoice),
      _channelLoops(_channelVoice.size(), false),
      _device(MixerDevice()) {}

SdlAudio::~SdlAudio() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [clip, music] : _music)
    if (music) Mix_FreeMusic(music);
  for (auto& [clip, chunk] : _chunks)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkOf(const AudioClip& clip) {
  auto it = _chunks.find(&clip);
  if (it != _chunks.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.file().string().c_str());
  if (!chunk) Log::Error(std::string("cannot decode audio clip: ") + Mix_GetError(), &clip);
  _chunks.emplace(&clip, chunk);
  return chunk;
}

Mix_Music* SdlAudio::MusicOf(const AudioClip& clip) {
  auto it = _music.find(&clip);
  if (it != _music.end()) return it->second;
  Mix_Music* music = Mix_LoadMUS(clip.file().string().c_str());
  if (!music) Log::Error(std::string("cannot open audio clip: ") + Mix_GetError(), &clip);
  _music.emplace(&clip, music);
  return music;
}

int SdlAudio::FreeChannel() {
  int channel = Mix_GroupAvailable(-1);
  if (channel == -1 && _channelVoice.size() < static_cast<size_t>(kMostChannels)) {
    const auto count = static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(_channelVoice.size()) * 2));
    _channelVoice.resize(count, kNoVoice);
    _channelLoops.resize(count, false);
    channel = Mix_GroupAvailable(-1);
  }
  return channel;
}

int SdlAudio::ChannelOf(VoiceId voice) const {
  if (voice == kNoVoice) return -1;
  auto it = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
  return it == _channelVoice.end() ? -1 : static_cast<int>(it - _channelVoice.begin());
}

VoiceId SdlAudio::Start(const AudioClip& clip, float volume, bool loop) {
  WakeDevice();
  if (clip.lengthSeconds() >= kStreamedSeconds) return StartMusic(clip, volume, loop);
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return kNoVoice;
  const int channel = FreeChannel();
  if (channel < 0) {
    Log::Warning("every mixer channel is busy: sound skipped", &clip);
    return kNoVoice;
  }
  Mix_Volume(channel, MixerVolume(volume));  // before it starts, so the first buffer is at the right level
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Warning(std::string("cannot play audio clip: ") + Mix_GetError(), &clip);
    return kNoVoice;
  }
  const VoiceId id = _nextId++;
  _channelVoice[static_cast<size_t>(channel)] = id;
  _channelLoops[static_cast<size_t>(channel)] = loop;
  return id;
}

// One stream at a time: a new one replaces the voice that was on it.
VoiceId SdlAudio::StartMusic(const AudioClip& clip, float volume, bool loop) {
  Mix_Music* music = MusicOf(clip);
  if (!music) return kNoVoice;
  Mix_VolumeMusic(MixerVolume(volume));
  if (Mix_PlayMusic(music, loop ? -1 : 1) < 0) {
    Log::Warning(std::string("cannot play audio clip: ") + Mix_GetError(), &clip);
    _musicVoice = kNoVoice;
    return kNoVoice;
  }
  _musicVoice = _nextId++;
  _musicLoops = loop;
  return _musicVoice;
}

void SdlAudio::Stop(VoiceId voice) {
  if (voice != kNoVoice && voice == _musicVoice) {
    Mix_HaltMusic();
    _musicVoice = kNoVoice;
  } else if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    _channelVoice[static_cast<size_t>(channel)] = kNoVoice;
  }
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
  if (voice != kNoVoice && voice == _musicVoice)
    Mix_VolumeMusic(MixerVolume(volume));
  else if (const int channel = ChannelOf(voice); channel >= 0)
    Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudio::SetPaused(VoiceId voice, bool paused) {
  if (voice != kNoVoice && voice == _musicVoice) {
    if (paused)
      Mix_PauseMusic();
    else
      Mix_ResumeMusic();
    return;
  }
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused)
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
  if (voice != kNoVoice && voice == _musicVoice) return Mix_PlayingMusic() != 0;
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

// A one-shot counts even at volume 0: it has to play to its end to finish.
bool SdlAudio::Audible() const {
  for (size_t channel = 0; channel < _channelVoice.size(); ++channel) {
    const int c = static_cast<int>(channel);
    if (Mix_Playing(c) && !Mix_Paused(c) && (!_channelLoops[channel] || Mix_Volume(c, -1) > 0)) return true;
  }
  return _musicVoice != kNoVoice && Mix_PlayingMusic() && !Mix_PausedMusic() &&
         (!_musicLoops || Mix_VolumeMusic(-1) > 0);
}

void SdlAudio::Rest() {
  if (_device == 0) return;
  const bool rest = !Audible();
  if (rest == _deviceResting) return;
  SDL_PauseAudioDevice(_device, rest ? 1 : 0);
  _deviceResting = rest;
}

void SdlAudio::WakeDevice() {
  if (!_deviceResting) return;
  SDL_PauseAudioDevice(_device, 0);
  _deviceResting = false;
}

std::unique_ptr<IAudioBackend> CreateAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("no audio device, the game runs silent: ") + SDL_GetError());
    return std::make_unique<SilentAudio>();
  }
  if (Mix_OpenAudio(kMixRateHz, MIX_DEFAULT_FORMAT, kMixChannels, kChunkFrames) != 0) {
    Log::Info(std::string("cannot open the audio device, the game runs silent: ") + Mix_GetError());
    return std::make_unique<UnopenedAudio>();
  }
  return std::make_unique<SdlAudio>();
}

void InstallAudioAndHaptics(Engine& engine) {
  engine.Shared<Audio>().UseBackend(CreateAudio());
  engine.Shared<Haptics>().UseDevice(CreateHaptics());
}

}  // namespace onestroke::sdl
