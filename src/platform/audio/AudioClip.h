// A sound asset: a WAV file of the content folder, known by name and length.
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

  // Reads the file's header for its length; null (and an error line) when it is not a readable WAV file.
  static std::unique_ptr<AudioClip> Load(const std::filesystem::path& file);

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
