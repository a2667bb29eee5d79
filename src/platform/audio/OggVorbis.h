// Ogg Vorbis files: reading a file's sample rate and length without decoding it (the browser version
// ships its music compressed; SDL2_mixer decodes it).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace onestroke {

struct OggVorbisFormat {
  int sampleRate = 0;
  int channels = 0;
  double seconds = 0;
};

// The first stream's format from its identification header and its length from the granule position
// of its last page; nullopt and `error` when the bytes are not a whole Ogg Vorbis stream.
std::optional<OggVorbisFormat> ReadOggVorbisFormat(std::string_view bytes, std::string* error = nullptr);

}  // namespace onestroke
