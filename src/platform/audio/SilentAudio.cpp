// Silent voices with their play time kept, so one-shots end when their clip would.
#include "platform/audio/SilentAudio.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace onestroke {

// Stands in for a sound device by keeping a list of voices and working out from a clock how long
// each has played. Nothing runs in the background: whether a one-shot is over is computed when
// asked, and Live removes the finished ones. The default clock looks up the current engine at each
// reading and gives 0 without one. Voices point to their clips, which must therefore outlive them.
SilentAudio::SilentAudio()
    : SilentAudio([] {
        const Engine* engine = Engine::Current();
        return engine ? engine->time().realtimeSinceStartup : 0.0;
      }) {}

VoiceId SilentAudio::Start(const AudioClip& clip, float volume, bool loop) {
  const VoiceId id = _nextId++;
  _voices.push_back({id, &clip, std::clamp(volume, 0.0f, 1.0f), loop, false, 0.0, _now()});
  _started.push_back({clip.name(), std::clamp(volume, 0.0f, 1.0f), loop});
  return id;
}

// The pointer leads into `_voices` and holds only until that list next changes.
SilentAudio::Voice* SilentAudio::Live(VoiceId voice) {
  std::erase_if(_voices, [&](const Voice& v) { return Finished(v); });
  auto it = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == voice; });
  return it == _voices.end() ? nullptr : &*it;
}

void SilentAudio::Stop(VoiceId voice) {
  std::erase_if(_voices, [&](const Voice& v) { return v.id == voice; });
}

void SilentAudio::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Live(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudio::SetPaused(VoiceId voice, bool paused) {
  Voice* v = Live(voice);
  // Pausing twice must not count the paused time as played.
  if (!v || v->paused == paused) return;
  const double now = _now();
  // Started at 10 and paused at 12, a voice has played 2 seconds; resumed at 20, it stands at 3.5
  // when the clock reads 21.5.
  if (paused) v->playedSeconds += now - v->resumedAt;
  v->resumedAt = now;
  v->paused = paused;
}

bool SilentAudio::Finished(const Voice& voice) const {
  if (voice.loop) return false;
  const double played = voice.playedSeconds + (voice.paused ? 0.0 : _now() - voice.resumedAt);
  return played >= voice.clip->lengthSeconds();
}

bool SilentAudio::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

const SilentAudio::Voice* SilentAudio::Find(VoiceId voice) const {
  auto it = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == voice; });
  return it == _voices.end() || Finished(*it) ? nullptr : &*it;
}

std::vector<SilentAudio::Voice> SilentAudio::Playing() const {
  std::vector<Voice> out;
  for (const auto& v : _voices)
    if (!Finished(v)) out.push_back(v);
  return out;
}

}  // namespace onestroke
