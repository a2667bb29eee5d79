// The shared sound output and clip cache.
#include "platform/audio/Audio.h"

#include "platform/audio/SilentAudio.h"
#include "platform/core/Files.h"

namespace onestroke {

Audio::Audio() : _backend(std::make_unique<SilentAudio>()) {}

void Audio::UseBackend(std::unique_ptr<IAudioBackend> backend) { _backend = std::move(backend); }

// A failed load is cached as null too, so a missing file is tried once per run. Entries are never
// removed, so a returned pointer stays valid as long as this object.
const AudioClip* Audio::Clip(const std::string& name) {
  auto it = _clips.find(name);
  if (it == _clips.end()) it = _clips.emplace(name, AudioClip::Load(AudioClip::FileIn(AppPaths::ContentDir() / "audio", name))).first;
  return it->second.get();
}

}  // namespace onestroke
