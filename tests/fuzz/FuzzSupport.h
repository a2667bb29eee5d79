// Shared pieces of the fuzz targets: a silent log, a scratch folder, and a check that stops the run.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace onestroke::fuzz {

// The log lines of the code under test are expected (bad input is logged): keep them off stderr.
inline void SilenceLog() {
  static const bool silenced = [] {
    Log::SetSink([](const LogLine&) {});
    Log::SetMinimumLevel(LogLevel::Error);
    return true;
  }();
  (void)silenced;
}

// A folder of this process under the system's temporary folder, for targets that read files; removed
// when the run ends.
inline const std::filesystem::path& ScratchDir() {
  static const std::filesystem::path dir = [] {
    auto path = std::filesystem::temp_directory_path() / ("onestroke-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchDir(), ec);
    });
    return path;
  }();
  return dir;
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// `bytes` as the only file `name` of a fresh folder `folder` under the scratch folder.
inline std::filesystem::path FreshFile(const char* folder, const char* name, std::string_view bytes) {
  const auto dir = ScratchDir() / folder;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  WriteBytes(dir / name, bytes);
  return dir / name;
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A property of the code that the input broke: report it and stop, so libFuzzer keeps the input.
[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace onestroke::fuzz
