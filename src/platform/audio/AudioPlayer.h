// A component that plays clips: a main clip (once or looping) and overlapping one-shots, at one volume.
#pragma once

#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace onestroke {

class Audio;

class AudioPlayer final : public ComponentOf<AudioPlayer> {
 public:
  AudioPlayer() = default;
  AudioPlayer(const AudioPlayer& other);  // a copy has the settings, not the playing voices

  const AudioClip* clip = nullptr;
  bool loop = false;
  bool playOnAwake = false;  // plays the clip whenever the player becomes active and enabled

  float volume() const { return _volume; }
  // Clamped to 0..1; applies at once to everything this player is playing.
  void SetVolume(float volume);

  // Starts the clip from its beginning (a clip already playing restarts).
  void Play();
  // Stops the clip and the one-shots.
  void Stop();
  // Plays `oneShot` once at this player's volume times `volumeScale`, over whatever already plays.
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
  // Whether the clip started by Play() is still playing (one-shots do not count).
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool pauseStatus) override;

 private:
  struct Voice {
    VoiceId id;
    float volumeScale;
  };
  IAudioBackend* Backend() const;
  void Forget();  // drops finished voices

  float _volume = 1.0f;
  VoiceId _main = kNoVoice;
  std::vector<Voice> _oneShots;
};

}  // namespace onestroke
