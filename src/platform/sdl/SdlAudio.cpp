// SDL2_mixer voices and the start-up of the platform's sound and haptics.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/sdl/SdlHaptics.h"

namespace onestroke::sdl {

namespace {

constexpr int kOutputRate = 44100;
constexpr int kChunkFrames = 1024;  // about 23 ms: low latency for touches without crackling
constexpr int kStartChannels = 16;
constexpr int kMostChannels = 64;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio() : _channelVoice(static_cast<size_t>(Mix_AllocateChannels(kStartChannels)), kNoVoice) {}

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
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

int SdlAudio::FreeChannel() {
  int channel = Mix_GroupAvailable(-1);
  if (channel == -1 && _channelVoice.size() < static_cast<size_t>(kMostChannels)) {
    _channelVoice.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(_channelVoice.size()) * 2)), kNoVoice);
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
  return id;
}

void SdlAudio::Stop(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    _channelVoice[static_cast<size_t>(channel)] = kNoVoice;
  }
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudio::SetPaused(VoiceId voice, bool paused) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused)
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

std::unique_ptr<IAudioBackend> CreateAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("no audio device, the game runs silent: ") + SDL_GetError());
    return std::make_unique<SilentAudio>();
  }
  if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    Log::Info(std::string("cannot open the audio device, the game runs silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>();
  }
  return std::make_unique<SdlAudio>();
}

void InstallAudioAndHaptics(Engine& engine) {
  engine.Shared<Audio>().UseBackend(CreateAudio());
  engine.Shared<Haptics>().UseDevice(CreateHaptics());
}

}  // namespace onestroke::sdl
