// PNG files to and from RGBA images (libpng).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/Image.h"

namespace onestroke::sdl {

// Encodes in memory and writes the file through WriteFileAtomic (a failed write leaves no half file, and
// nothing at `path` is written through). Returns an error text, empty on success.
std::string SavePng(const Image& image, const std::filesystem::path& path);
// Whether `path` is a regular file that starts as a PNG does.
bool IsPngFile(const std::filesystem::path& path);
std::optional<Image> LoadPng(const std::filesystem::path& path);

}  // namespace onestroke::sdl
