// Loading clips from WAV files.
#include "platform/audio/AudioClip.h"

#include "platform/audio/Wav.h"
#include "platform/core/Files.h"

namespace onestroke {

std::unique_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  const auto bytes = ReadFile(file, kMaxMediaFileBytes);
  if (!bytes) {
    Log::Error("audio clip not found: " + file.string());
    return nullptr;
  }
  std::string error;
  const auto format = ReadWavFormat(*bytes, &error);
  if (!format) {
    Log::Error("audio clip " + file.string() + " is not a usable WAV file: " + error);
    return nullptr;
  }
  return std::make_unique<AudioClip>(file.stem().string(), file, format->Seconds());
}

}  // namespace onestroke
