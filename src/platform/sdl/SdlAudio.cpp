// SDL2_mixer voices and the start-up of the platform's sound and haptics.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/audio/DeferredAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlMixer.h"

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

SdlAudio::SdlAudio(const MixerApi& mixer)
    : _mix(mixer),
      _channelVoice(static_cast<size_t>(_mix.AllocateChannels(kStartChannels)), kNoVoice),
      _channelLoops(_channelVoice.size(), false),
      _device(MixerDevice()) {}

SdlAudio::~SdlAudio() {
  _mix.HaltMusic();
  _mix.HaltChannel(-1);
  for (auto& [clip, music] : _music)
    if (music) _mix.FreeMusic(music);
  for (auto& [clip, chunk] : _chunks)
    if (chunk) _mix.FreeChunk(chunk);
  _mix.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkOf(const AudioClip& clip) {
  auto it = _chunks.find(&clip);
  if (it != _chunks.end()) return it->second;
  Mix_Chunk* chunk = _mix.LoadWAV_RW(SDL_RWFromFile(clip.file().string().c_str(), "rb"), 1);
  if (!chunk) Log::Error(std::string("cannot decode audio clip: ") + SDL_GetError(), &clip);
  _chunks.emplace(&clip, chunk);
  return chunk;
}

Mix_Music* SdlAudio::MusicOf(const AudioClip& clip) {
  auto it = _music.find(&clip);
  if (it != _music.end()) return it->second;
  Mix_Music* music = _mix.LoadMUS(clip.file().string().c_str());
  if (!music) Log::Error(std::string("cannot open audio clip: ") + SDL_GetError(), &clip);
  _music.emplace(&clip, music);
  return music;
}

int SdlAudio::FreeChannel() {
  int channel = _mix.GroupAvailable(-1);
  if (channel == -1 && _channelVoice.size() < static_cast<size_t>(kMostChannels)) {
    const auto count = static_cast<size_t>(_mix.AllocateChannels(static_cast<int>(_channelVoice.size()) * 2));
    _channelVoice.resize(count, kNoVoice);
    _channelLoops.resize(count, false);
    channel = _mix.GroupAvailable(-1);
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
  _mix.Volume(channel, MixerVolume(volume));  // before it starts, so the first buffer is at the right level
  if (_mix.PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0) {
    Log::Warning(std::string("cannot play audio clip: ") + SDL_GetError(), &clip);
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
  _mix.VolumeMusic(MixerVolume(volume));
  if (_mix.PlayMusic(music, loop ? -1 : 1) < 0) {
    Log::Warning(std::string("cannot play audio clip: ") + SDL_GetError(), &clip);
    _musicVoice = kNoVoice;
    return kNoVoice;
  }
  _musicVoice = _nextId++;
  _musicLoops = loop;
  return _musicVoice;
}

void SdlAudio::Stop(VoiceId voice) {
  if (voice != kNoVoice && voice == _musicVoice) {
    _mix.HaltMusic();
    _musicVoice = kNoVoice;
  } else if (const int channel = ChannelOf(voice); channel >= 0) {
    _mix.HaltChannel(channel);
    _channelVoice[static_cast<size_t>(channel)] = kNoVoice;
  }
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
  if (voice != kNoVoice && voice == _musicVoice)
    _mix.VolumeMusic(MixerVolume(volume));
  else if (const int channel = ChannelOf(voice); channel >= 0)
    _mix.Volume(channel, MixerVolume(volume));
}

void SdlAudio::SetPaused(VoiceId voice, bool paused) {
  if (voice != kNoVoice && voice == _musicVoice) {
    if (paused)
      _mix.PauseMusic();
    else
      _mix.ResumeMusic();
    return;
  }
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused)
    _mix.Pause(channel);
  else
    _mix.Resume(channel);
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
  if (voice != kNoVoice && voice == _musicVoice) return _mix.PlayingMusic() != 0;
  const int channel = ChannelOf(voice);
  return channel >= 0 && _mix.Playing(channel) != 0;
}

// A one-shot counts even at volume 0: it has to play to its end to finish.
bool SdlAudio::Audible() const {
  for (size_t channel = 0; channel < _channelVoice.size(); ++channel) {
    const int c = static_cast<int>(channel);
    if (_mix.Playing(c) && !_mix.Paused(c) && (!_channelLoops[channel] || _mix.Volume(c, -1) > 0)) return true;
  }
  return _musicVoice != kNoVoice && _mix.PlayingMusic() && !_mix.PausedMusic() &&
         (!_musicLoops || _mix.VolumeMusic(-1) > 0);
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

std::unique_ptr<IAudioBackend> CreateAudio(const char* mixerSoname) {
  const MixerApi* mixer = Mixer(mixerSoname);
  if (!mixer) return std::make_unique<SilentAudio>();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("no audio device, the game runs silent: ") + SDL_GetError());
    return std::make_unique<SilentAudio>();
  }
  if (mixer->OpenAudio(kMixRateHz, MIX_DEFAULT_FORMAT, kMixChannels, kChunkFrames) != 0) {
    Log::Info(std::string("cannot open the audio device, the game runs silent: ") + SDL_GetError());
    return std::make_unique<UnopenedAudio>();
  }
  return std::make_unique<SdlAudio>(*mixer);
}

void InstallAudioAndHaptics(Engine& engine) {
  engine.Shared<Audio>().UseBackend(std::make_unique<DeferredAudio>([] { return CreateAudio(); }));
  engine.Shared<Haptics>().UseDevice(CreateHaptics());
}

}  // namespace onestroke::sdl
