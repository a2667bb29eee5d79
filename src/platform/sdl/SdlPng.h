// PNG files to and from RGBA images (SDL_image).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/Image.h"

namespace onestroke::sdl {

// Returns an error text, empty on success.
std::string SavePng(const Image& image, const std::filesystem::path& path);
std::optional<Image> LoadPng(const std::filesystem::path& path);

}  // namespace onestroke::sdl
