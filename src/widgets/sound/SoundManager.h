// Sound effects and looping music, each side switched by a saved flag, reached through a shared front.
#pragma once

#include <map>

#include "platform/audio/AudioPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

class ISoundManager {
 public:
  virtual ~ISoundManager() = default;
  virtual void PlayEffect(const AudioClip* clip) = 0;
  virtual AudioPlayer* PlayLoop(const AudioClip* clip) = 0;
  virtual void StopLoop(AudioPlayer* source) = 0;
  virtual void StopLoop(const AudioClip* clip) = 0;
};

// Plays one-shot effects on one player and each looping clip on a player of its own.
class AbstractSoundManager : public Component, public ISoundManager {
 public:
  float SoundVolume() const;
  float MusicVolume() const { return _musicVolume; }
  // Sets the volume of every looping player.
  void SetMusicVolume(float volume);

  // Makes the effect player and picks the loop store, once.
  virtual void Init();

  void PlayEffect(const AudioClip* clip) override;
  // Restarts the clip's looping player, or makes one at the music volume.
  AudioPlayer* PlayLoop(const AudioClip* clip) override;
  void StopLoop(AudioPlayer* source) override;
  void StopLoop(const AudioClip* clip) override;
  AudioPlayer* GetLoopingSource(const AudioClip* clip) const;

  void Awake() override { Init(); }
  void OnCloned(const CloneMap& map) override;

 protected:
  AudioPlayer* _effectSource = nullptr;
  Entity* _loopStore = nullptr;  // where the looping players are added
  bool _initialized = false;
  float _musicVolume = 0.0f;
  std::map<const AudioClip*, AudioPlayer*> LoopDict;  // one looping player per clip, kept once made
};

class SoundManagerEvent;

class SoundManager final : public ComponentOf<SoundManager, AbstractSoundManager> {
 public:
  SoundManagerEvent* soundManagerEvent = nullptr;
  IValueRef<bool>* soundOnSwitch = nullptr;
  IValueRef<bool>* musicOnSwitch = nullptr;

  // Registers with the front and follows the two switches.
  void Init() override;
  void OnDestroy() override;

 private:
  void SoundOnSwitchOnOnDataChanged(bool isOn);
  void MusicOnSwitchOnOnDataChanged(bool isOn);
  Subscription _soundSwitched;
  Subscription _musicSwitched;
};

// The shared front every screen calls: forwards to the registered manager, or does nothing.
class SoundManagerEvent final : public ISoundManager {
 public:
  void Register(ISoundManager* manager) { soundManager = manager; }
  // Forgets `manager` if it is the registered one (a destroyed manager must not be called).
  void Unregister(ISoundManager* manager);

  void PlayEffect(const AudioClip* clip) override;
  AudioPlayer* PlayLoop(const AudioClip* clip) override;
  void StopLoop(AudioPlayer* source) override;
  void StopLoop(const AudioClip* clip) override;
  // PlayLoop without a result, for binding to hooks.
  void PlayALoop(const AudioClip* clip) { PlayLoop(clip); }

  ISoundManager* soundManager = nullptr;  // run-time only
};

}  // namespace onestroke
