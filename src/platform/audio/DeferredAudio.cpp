// Opening the sound output at the first sound.
#include "platform/audio/DeferredAudio.h"

#include "platform/audio/SilentAudio.h"

namespace onestroke {

// An empty opener or a null result leaves the silent output in place for good: `_output` is then
// set, so opening is not tried again at later sounds.
VoiceId DeferredAudio::Start(const AudioClip& clip, float volume, bool loop) {
  if (!_output) {
    _output = _open ? _open() : nullptr;
    if (!_output) _output = std::make_unique<SilentAudio>();
  }
  return _output->Start(clip, volume, loop);
}

void DeferredAudio::Stop(VoiceId voice) {
  if (_output) _output->Stop(voice);
}

void DeferredAudio::SetVolume(VoiceId voice, float volume) {
  if (_output) _output->SetVolume(voice, volume);
}

void DeferredAudio::SetPaused(VoiceId voice, bool paused) {
  if (_output) _output->SetPaused(voice, paused);
}

bool DeferredAudio::IsPlaying(VoiceId voice) const { return _output && _output->IsPlaying(voice); }

// Resting does not open the output, so a game that has played nothing still holds no sound device.
void DeferredAudio::Rest() {
  if (_output) _output->Rest();
}

}  // namespace onestroke
