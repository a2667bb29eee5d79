// The sound manager, its switches and its shared front.
#include "widgets/sound/SoundManager.h"

#include "platform/core/Entity.h"

namespace onestroke {

// Plays effects and loops on audio players and forwards calls from the shared front to the
// registered manager. A manager sets itself up in Awake, or at the first sound if that comes
// earlier, and registers with the front then. The switches only move volumes between 0 and 1; they
// do not stop players, so a loop asked for while music is off still gets its player.
float AbstractSoundManager::SoundVolume() const { return _effectSource ? _effectSource->volume() : 0.0f; }

void AbstractSoundManager::SetMusicVolume(float volume) {
  // Remembered as well as applied, so a loop made later starts at the same volume.
  _musicVolume = volume;
  for (auto& [clip, player] : LoopDict) player->SetVolume(volume);
}

void AbstractSoundManager::Init() {
  if (_initialized) return;
  if (!_effectSource) _effectSource = entity().AddComponent<AudioPlayer>();
  if (!_loopStore) _loopStore = &entity();
  _initialized = true;
}

void AbstractSoundManager::PlayEffect(const AudioClip* clip) {
  if (!_initialized) Init();
  _effectSource->PlayOneShot(clip);
}

AudioPlayer* AbstractSoundManager::PlayLoop(const AudioClip* clip) {
  if (!clip) {
    Log::Warning("no clip to loop", this);
    return nullptr;
  }
  if (!_initialized) Init();
  // A clip that already has a player reuses it, even after StopLoop, so repeated calls do not pile
  // up players.
  if (AudioPlayer* player = GetLoopingSource(clip)) {
    player->Play();
    return player;
  }
  auto* player = _loopStore->AddComponent<AudioPlayer>();
  player->loop = true;
  player->SetVolume(_musicVolume);
  player->playOnAwake = false;
  player->clip = clip;
  player->Play();
  LoopDict[clip] = player;
  return player;
}

void AbstractSoundManager::StopLoop(AudioPlayer* source) {
  if (source) source->Stop();
}

void AbstractSoundManager::StopLoop(const AudioClip* clip) { StopLoop(GetLoopingSource(clip)); }

AudioPlayer* AbstractSoundManager::GetLoopingSource(const AudioClip* clip) const {
  // A lookup with find adds no entry for an unknown clip; a null player in LoopDict would break
  // SetMusicVolume.
  auto it = LoopDict.find(clip);
  return it == LoopDict.end() ? nullptr : it->second;
}

void AbstractSoundManager::OnCloned(const CloneMap& map) {
  _effectSource = map.Remap(_effectSource);
  _loopStore = map.Remap(_loopStore);
  // The reference rewrites each stored player in place, so the clone drives its own players; the
  // clip keys stay the same.
  for (auto& [clip, player] : LoopDict) player = map.Remap(player);
}

void SoundManager::Init() {
  // Must run first: it makes the _effectSource whose volume is set at the end.
  AbstractSoundManager::Init();
  if (soundManagerEvent)
    soundManagerEvent->Register(this);
  else
    Log::Warning("sound manager has no front to register with", this);
  if (soundOnSwitch)
    _soundSwitched = soundOnSwitch->OnDataChanged().Connect([this](bool isOn) { SoundOnSwitchOnOnDataChanged(isOn); });
  if (musicOnSwitch)
    _musicSwitched = musicOnSwitch->OnDataChanged().Connect([this](bool isOn) { MusicOnSwitchOnOnDataChanged(isOn); });
  if (!soundOnSwitch || !musicOnSwitch) Log::Warning("sound manager is missing a switch: that side stays on", this);
  // The handlers hear only later changes, so the current values are read here. A missing switch
  // counts as on and gives 1.
  SetMusicVolume(!musicOnSwitch || musicOnSwitch->Value() ? 1.0f : 0.0f);
  _effectSource->SetVolume(!soundOnSwitch || soundOnSwitch->Value() ? 1.0f : 0.0f);
}

void SoundManager::SoundOnSwitchOnOnDataChanged(bool isOn) { _effectSource->SetVolume(isOn ? 1.0f : 0.0f); }

void SoundManager::MusicOnSwitchOnOnDataChanged(bool isOn) { SetMusicVolume(isOn ? 1.0f : 0.0f); }

void SoundManager::OnDestroy() {
  // The handlers capture this manager, so they are dropped before it goes away.
  _soundSwitched.Reset();
  _musicSwitched.Reset();
  if (soundManagerEvent) soundManagerEvent->Unregister(this);
}

void SoundManagerEvent::Unregister(ISoundManager* manager) {
  // If a new scene's manager registers before the old one is destroyed, the old one's call finds a
  // different pointer and leaves the new one in place.
  if (soundManager == manager) soundManager = nullptr;
}

void SoundManagerEvent::PlayEffect(const AudioClip* clip) {
  if (soundManager) soundManager->PlayEffect(clip);
}

AudioPlayer* SoundManagerEvent::PlayLoop(const AudioClip* clip) {
  return soundManager ? soundManager->PlayLoop(clip) : nullptr;
}

void SoundManagerEvent::StopLoop(AudioPlayer* source) {
  if (soundManager) soundManager->StopLoop(source);
}

void SoundManagerEvent::StopLoop(const AudioClip* clip) {
  if (soundManager) soundManager->StopLoop(clip);
}

}  // namespace onestroke
