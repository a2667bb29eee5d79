// The sound output used without an audio device (and by tests): nothing is heard, everything is recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace onestroke {

class SilentAudio : public IAudioBackend {
 public:
  struct Voice {
    VoiceId id;
    const AudioClip* clip;
    float volume;
    bool loop;
    bool paused;
    double playedSeconds;  // time played before the last pause or resume
    double resumedAt;      // clock reading when it last started or resumed
  };
  struct StartRecord {
    std::string clip;
    float volume;
    bool loop;
  };

  // `nowSeconds` tells when a one-shot voice has played to its end; by default the running engine's
  // real-time clock.
  SilentAudio();
  explicit SilentAudio(std::function<double()> nowSeconds) : _now(std::move(nowSeconds)) {}

  VoiceId Start(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsPlaying(VoiceId voice) const override;

  // Every start so far, in order.
  const std::vector<StartRecord>& Started() const { return _started; }
  // The voices that are playing now.
  std::vector<Voice> Playing() const;
  const Voice* Find(VoiceId voice) const;  // the voice if it is playing

 private:
  Voice* Live(VoiceId voice);
  bool Finished(const Voice& voice) const;

  std::function<double()> _now;
  std::vector<Voice> _voices;  // started and not stopped (finished one-shots are dropped lazily)
  std::vector<StartRecord> _started;
  VoiceId _nextId = 1;
};

}  // namespace onestroke
