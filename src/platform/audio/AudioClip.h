// A sound asset: a WAV file of the content folder (or an Ogg Vorbis one, as the browser version ships
// its music), known by name and length.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace onestroke {

class AudioClip final : public ILogContext {
 public:
  AudioClip(std::string name, std::filesystem::path file, double lengthSeconds)
      : _name(std::move(name)), _file(std::move(file)), _lengthSeconds(lengthSeconds) {}

  static constexpr const char* kWavExtension = ".wav";
  static constexpr const char* kOggExtension = ".ogg";

  // Reads the file's headers for its length (an .ogg file as Ogg Vorbis, any other as WAV); null (and
  // an error line) when it is not a readable file of its kind.
  static std::unique_ptr<AudioClip> Load(const std::filesystem::path& file);
  // The clip `name` in `folder`: <name>.wav, or <name>.ogg where only that is there.
  static std::filesystem::path FileIn(const std::filesystem::path& folder, const std::string& name);

  const std::string& name() const { return _name; }
  const std::filesystem::path& file() const { return _file; }
  double lengthSeconds() const { return _lengthSeconds; }
  std::string LogName() const override { return "clip " + _name; }

 private:
  std::string _name;
  std::filesystem::path _file;
  double _lengthSeconds;
};

}  // namespace onestroke
