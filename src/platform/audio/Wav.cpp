// RIFF/WAVE reading and writing for 16-bit PCM.
#include "platform/audio/Wav.h"

#include <algorithm>
#include <cmath>

namespace onestroke {

namespace {

// Writes mono float samples as a 44-byte header followed by 16-bit data, and reads such files back
// by walking their chunks. The byte helpers build little-endian values by shifting, so the result
// does not depend on the machine's byte order. The Get helpers index the bytes unchecked:
// ReadWavFormat tests each range before reading it, and DecodeWavMono relies on the offset and
// frame count it returns.
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
uint32_t GetU32(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}
uint16_t GetU16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

std::nullopt_t Fail(std::string* error, const char* text) {
  if (error) *error = text;
  return std::nullopt;
}

}  // namespace

std::string EncodeWav(const std::vector<float>& mono, int sampleRate) {
  const auto dataBytes = static_cast<uint32_t>(mono.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own tag and size field: 44 header bytes - 8 = 36, plus the
  // samples.
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<uint32_t>(sampleRate));
  // Bytes per second, followed by bytes per frame: one channel of two bytes.
  PutU32(out, static_cast<uint32_t>(sampleRate) * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  out += "data";
  PutU32(out, dataBytes);
  for (float x : mono) {
    // Clamping first keeps the scaled value within int16_t. For example, 0.5 gives 16383.5, which
    // rounds to 16384 and is stored as bytes 00 40.
    const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
    PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  return out;
}

std::optional<WavFormat> ReadWavFormat(std::string_view bytes, std::string* error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return Fail(error, "not a RIFF/WAVE file");
  WavFormat format;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t size = GetU32(bytes, at + 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      // Only the first 16 bytes are read; a longer chunk is accepted and its extra bytes are
      // skipped through its declared size.
      if (size < 16 || body + 16 > bytes.size()) return Fail(error, "short format chunk");
      if (GetU16(bytes, body) != 1) return Fail(error, "not PCM");
      format.channels = GetU16(bytes, body + 2);
      format.sampleRate = static_cast<int>(GetU32(bytes, body + 4));
      if (GetU16(bytes, body + 14) != 16) return Fail(error, "not 16-bit samples");
      if (format.channels < 1 || format.sampleRate < 1) return Fail(error, "bad format chunk");
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return Fail(error, "data before format");
      if (body + size > bytes.size()) return Fail(error, "truncated data");
      format.dataOffset = body;
      // The format check guarantees at least one channel, so the divisor is not zero. An
      // incomplete last frame is dropped: 10 bytes of stereo give 10 / 4 = 2 frames.
      format.frames = size / (2 * static_cast<size_t>(format.channels));
      return format;
    }
    // A 5-byte chunk with its body at 20 puts the next header at 26, not 25.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

std::optional<std::vector<float>> DecodeWavMono(std::string_view bytes, std::string* error) {
  const auto format = ReadWavFormat(bytes, error);
  if (!format) return std::nullopt;
  std::vector<float> samples(format->frames);
  const size_t stride = 2 * static_cast<size_t>(format->channels);
  for (size_t i = 0; i < format->frames; ++i) {
    // The cast restores the sign (0xFFFF becomes -1), and stepping by whole frames lands on the
    // first channel each time.
    const auto raw = static_cast<int16_t>(GetU16(bytes, format->dataOffset + i * stride));
    samples[i] = static_cast<float>(raw) / 32767.0f;
  }
  return samples;
}

}  // namespace onestroke
