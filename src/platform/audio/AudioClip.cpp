// Loading clips from WAV and Ogg Vorbis files.
#include "platform/audio/AudioClip.h"

#include "platform/audio/OggVorbis.h"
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
  // Only the headers' format is read here, for the length; the clip keeps the path and not the
  // bytes, which are released on return.
  if (file.extension() == kOggExtension) {
    const auto format = ReadOggVorbisFormat(*bytes, &error);
    if (!format) {
      Log::Error("audio clip " + file.string() + " is not a usable Ogg Vorbis file: " + error);
      return nullptr;
    }
    return std::make_unique<AudioClip>(file.stem().string(), file, format->seconds);
  }
  const auto format = ReadWavFormat(*bytes, &error);
  if (!format) {
    Log::Error("audio clip " + file.string() + " is not a usable WAV file: " + error);
    return nullptr;
  }
  return std::make_unique<AudioClip>(file.stem().string(), file, format->Seconds());
}

// The extension is appended to the name, so a name containing a dot keeps it whole. The WAV wins
// when both files exist, and its path is also returned when neither does, so the error from Load
// names the .wav file. A failed existence check counts as absent and does not throw.
std::filesystem::path AudioClip::FileIn(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::path wav = folder / (name + kWavExtension);
  std::filesystem::path ogg = folder / (name + kOggExtension);
  std::error_code ec;
  return !std::filesystem::exists(wav, ec) && std::filesystem::exists(ogg, ec) ? ogg : wav;
}

}  // namespace onestroke
