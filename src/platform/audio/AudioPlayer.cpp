// The audio player component on the engine's sound output.
#include "platform/audio/AudioPlayer.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"

namespace onestroke {

// Plays a main clip and overlapping one-shots through the engine's shared sound output,
// remembering voices only by id. The output is looked up again for each operation, and without an
// engine nothing plays. Finished one-shots are not reported back, so they are cleared out when the
// player next needs the list. A copy starts with no voices, so two players never control the same
// one.
AudioPlayer::AudioPlayer(const AudioPlayer& other)
    : ComponentOf<AudioPlayer>(other), clip(other.clip), loop(other.loop), playOnAwake(other.playOnAwake),
      _volume(other._volume) {}

IAudioBackend* AudioPlayer::Backend() const {
  Engine* e = engine() ? engine() : Engine::Current();
  return e ? &e->Shared<Audio>().backend() : nullptr;
}

// Keeps the list from growing with each one-shot. Paused voices count as playing and stay, so they
// can be resumed.
void AudioPlayer::Forget() {
  IAudioBackend* backend = Backend();
  if (!backend) return;
  std::erase_if(_oneShots, [&](const Voice& v) { return !backend->IsPlaying(v.id); });
}

void AudioPlayer::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  IAudioBackend* backend = Backend();
  if (!backend) return;
  Forget();
  if (_main != kNoVoice) backend->SetVolume(_main, _volume);
  // Each one-shot keeps its own scale: at volume 0.5 one started with scale 0.4 plays at 0.2.
  for (const auto& v : _oneShots) backend->SetVolume(v.id, _volume * v.volumeScale);
}

void AudioPlayer::Play() {
  IAudioBackend* backend = Backend();
  if (!backend) return;
  // The old voice is stopped before the clip is checked, so Play without a clip still silences the
  // player.
  if (_main != kNoVoice) backend->Stop(_main);
  _main = kNoVoice;
  if (!clip) {
    Log::Warning("audio player has no clip to play", this);
    return;
  }
  _main = backend->Start(*clip, _volume, loop);
}

void AudioPlayer::Stop() {
  IAudioBackend* backend = Backend();
  if (!backend) return;
  if (_main != kNoVoice) backend->Stop(_main);
  for (const auto& v : _oneShots) backend->Stop(v.id);
  _main = kNoVoice;
  _oneShots.clear();
}

void AudioPlayer::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  IAudioBackend* backend = Backend();
  if (!backend) return;
  if (!oneShot) {
    Log::Warning("audio player asked to play no clip", this);
    return;
  }
  Forget();
  const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
  if (const VoiceId id = backend->Start(*oneShot, _volume * scale, false); id != kNoVoice) _oneShots.push_back({id, scale});
}

bool AudioPlayer::isPlaying() const {
  IAudioBackend* backend = Backend();
  return backend && _main != kNoVoice && backend->IsPlaying(_main);
}

void AudioPlayer::OnEnable() {
  if (playOnAwake) Play();
}

// Voices end here for good; with `playOnAwake`, enabling the player again starts the clip from its
// beginning.
void AudioPlayer::OnDisable() { Stop(); }

void AudioPlayer::OnApplicationPause(bool pauseStatus) {
  IAudioBackend* backend = Backend();
  if (!backend) return;
  Forget();
  if (_main != kNoVoice) backend->SetPaused(_main, pauseStatus);
  for (const auto& v : _oneShots) backend->SetPaused(v.id, pauseStatus);
}

}  // namespace onestroke
