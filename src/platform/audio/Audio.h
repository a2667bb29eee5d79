// The run's sound output and its clips: a shared object of the engine (`engine.Shared<Audio>()`).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace onestroke {

class Audio {
 public:
  Audio();  // silent until the platform hands over its backend
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  IAudioBackend& backend() { return *_backend; }
  // Called once at start-up, before anything plays.
  void UseBackend(std::unique_ptr<IAudioBackend> backend);

  // The clip content/audio/<name>.wav (or .ogg), loaded on first use; null (and an error line) when missing.
  const AudioClip* Clip(const std::string& name);

 private:
  std::map<std::string, std::unique_ptr<AudioClip>> _clips;  // declared first: outlives the backend
  std::unique_ptr<IAudioBackend> _backend;
};

}  // namespace onestroke
