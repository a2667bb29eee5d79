// PNG files to and from RGBA images through libpng's simplified interface. The game reads and writes
// PNG only: SDL_image would load its JPEG, TIFF and WebP decoders (six libraries) before the first frame.
#include "platform/sdl/SdlPng.h"

#include <png.h>

#include <string_view>

#include "platform/core/Files.h"

namespace onestroke::sdl {

namespace {
constexpr png_uint_32 kMaxSidePixels = 16384;  // a damaged header cannot ask for gigabytes
}  // namespace

std::string SavePng(const Image& image, const std::filesystem::path& path) {
  if (image.Empty()) return "empty image";
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // Asked once for the size, then written into a buffer of that size.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr))
    return std::string("cannot encode PNG: ") + png.message;
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr))
    return std::string("cannot encode PNG: ") + png.message;
  bytes.resize(size);
  // Through the crash-safe write: every write checked, no half-written picture left on a full disk.
  return WriteFileAtomic(path, bytes);
}

bool IsPngFile(const std::filesystem::path& path) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  const auto bytes = ReadFile(path, kMaxMediaFileBytes);
  return bytes && std::string_view(*bytes).substr(0, kSignature.size()) == kSignature;
}

std::optional<Image> LoadPng(const std::filesystem::path& path) {
  const auto bytes = ReadFile(path, kMaxMediaFileBytes);
  if (!bytes) return std::nullopt;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes->data(), bytes->size())) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  if (png.width == 0 || png.height == 0 || png.width > kMaxSidePixels || png.height > kMaxSidePixels) {
    png_image_free(&png);
    return std::nullopt;
  }
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

}  // namespace onestroke::sdl
