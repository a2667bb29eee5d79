// PNG files to and from RGBA images (SDL_image).
#include "platform/sdl/SdlPng.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace onestroke::sdl {

// Converts between PNG files and the tightly packed RGBA bytes of an Image, with an SDL surface as
// the step between in both directions.
std::string SavePng(const Image& image, const std::filesystem::path& path) {
  if (image.Empty()) return "empty image";
  // The surface borrows the image's pixels instead of copying them, so the image must outlive it
  // and freeing it leaves them alone. Saving only reads, hence the const_cast.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return SDL_GetError();
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const int rc = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  return rc == 0 ? std::string() : std::string(IMG_GetError());
}

std::optional<Image> LoadPng(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  // A PNG may load as palette, grey or RGB; this brings each to R, G, B, A byte order.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row, since a surface's pitch may exceed width * 4 while the image has no
  // padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace onestroke::sdl
