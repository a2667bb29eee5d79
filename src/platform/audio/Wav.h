// WAV files: 16-bit PCM encoding of the synthesiser's output, and reading a file's format and samples.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace onestroke {

struct WavFormat {
  int sampleRate = 0;
  int channels = 0;
  size_t frames = 0;       // samples per channel
  size_t dataOffset = 0;   // where the samples start in the file
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// Mono samples in -1..1 as a 16-bit PCM WAV file (values outside the range are clipped).
std::string EncodeWav(const std::vector<float>& mono, int sampleRate);

// Reads the header of a 16-bit PCM WAV file; nullopt and `error` when it is not one.
std::optional<WavFormat> ReadWavFormat(std::string_view bytes, std::string* error = nullptr);
// The first channel's samples of a 16-bit PCM WAV file, in -1..1.
std::optional<std::vector<float>> DecodeWavMono(std::string_view bytes, std::string* error = nullptr);

}  // namespace onestroke
