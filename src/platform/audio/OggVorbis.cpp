// Ogg page headers and the Vorbis identification header.
#include "platform/audio/OggVorbis.h"

#include <cstdint>

namespace onestroke {

namespace {

constexpr std::string_view kCapture = "OggS";
constexpr size_t kPageHeaderBytes = 27;  // up to and with the segment count
constexpr uint64_t kNoGranule = ~uint64_t{0};

uint64_t GetLittle(std::string_view b, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

bool PageAt(std::string_view b, size_t at) {
  return at + kPageHeaderBytes <= b.size() && b.substr(at, 4) == kCapture && b[at + 4] == 0;
}

std::nullopt_t Fail(std::string* error, const char* text) {
  if (error) *error = text;
  return std::nullopt;
}

}  // namespace

std::optional<OggVorbisFormat> ReadOggVorbisFormat(std::string_view bytes, std::string* error) {
  if (!PageAt(bytes, 0)) return Fail(error, "not an Ogg file");
  const uint32_t serial = static_cast<uint32_t>(GetLittle(bytes, 14, 4));
  const size_t segments = static_cast<uint8_t>(bytes[26]);
  const size_t body = kPageHeaderBytes + segments;
  // Packet type 1, "vorbis", version, channels, rate.
  if (body + 16 > bytes.size() || bytes.substr(body, 7) != std::string_view("\x01vorbis", 7))
    return Fail(error, "not a Vorbis stream");
  OggVorbisFormat format;
  format.channels = static_cast<uint8_t>(bytes[body + 11]);
  format.sampleRate = static_cast<int>(GetLittle(bytes, body + 12, 4));
  if (GetLittle(bytes, body + 7, 4) != 0 || format.channels < 1 || format.sampleRate < 1)
    return Fail(error, "bad Vorbis identification header");
  // The last page of the stream that ends a packet carries the number of samples so far.
  for (size_t at = bytes.rfind(kCapture); at != std::string_view::npos && at > 0; at = bytes.rfind(kCapture, at - 1)) {
    if (!PageAt(bytes, at) || GetLittle(bytes, at + 14, 4) != serial) continue;
    const uint64_t granule = GetLittle(bytes, at + 6, 8);
    if (granule == kNoGranule) continue;
    format.seconds = static_cast<double>(granule) / format.sampleRate;
    return format;
  }
  return Fail(error, "no end page");
}

}  // namespace onestroke
