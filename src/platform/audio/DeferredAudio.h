// A sound output opened at the first sound: until a clip starts nothing is loaded or opened, so the
// first frame waits neither for the mixer library nor for the sound device.
#pragma once

#include <functional>
#include <memory>

#include "platform/audio/AudioBackend.h"

namespace onestroke {

class DeferredAudio final : public IAudioBackend {
 public:
  using Open = std::function<std::unique_ptr<IAudioBackend>()>;
  // `open` runs once, at the first Start; it gives the output (a silent one when there is none).
  explicit DeferredAudio(Open open) : _open(std::move(open)) {}

  VoiceId Start(const AudioClip& clip, float volume, bool loop) override;
  // Before the first sound there is no voice to act on.
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsPlaying(VoiceId voice) const override;
  void Rest() override;

  bool Opened() const { return _output != nullptr; }

 private:
  Open _open;
  std::unique_ptr<IAudioBackend> _output;
};

}  // namespace onestroke
