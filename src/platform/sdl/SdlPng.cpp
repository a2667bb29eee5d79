// PNG files to and from RGBA images (SDL_image).
#include "platform/sdl/SdlPng.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string_view>

#include "platform/core/Files.h"

namespace onestroke::sdl {

namespace {

// An SDL stream that appends what is written to a string (the PNG, before it goes to disk whole).
SDL_RWops* StringSink(std::string& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size()); };
  rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
    // Only "where am I" is answered: the stream is written front to back.
    if (offset == 0 && whence == RW_SEEK_CUR) return ctx->size(ctx);
    return -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

}  // namespace

std::string SavePng(const Image& image, const std::filesystem::path& path) {
  if (image.Empty()) return "empty image";
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return SDL_GetError();
  std::string png;
  SDL_RWops* sink = StringSink(png);
  const int rc = sink ? IMG_SavePNG_RW(surface, sink, 1) : -1;
  SDL_FreeSurface(surface);
  if (rc != 0) return std::string(IMG_GetError());
  // Through the crash-safe write: every write checked, no half-written picture left on a full disk.
  return WriteFileAtomic(path, png);
}

bool IsPngFile(const std::filesystem::path& path) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  const auto bytes = ReadFile(path, kMaxMediaFileBytes);
  return bytes && std::string_view(*bytes).substr(0, kSignature.size()) == kSignature;
}

std::optional<Image> LoadPng(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace onestroke::sdl
