// Offscreen photographs: a whole scene, or one entity subtree posed in front of its own camera,
// rendered into an image of a given size; images saved as PNG files. The platform provides it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Image.h"
#include "platform/scene/SceneRenderer.h"

namespace onestroke {

class ISnapshotCamera {
 public:
  virtual ~ISnapshotCamera() = default;
  // The scene as its active camera shows it, at this size (the camera's framing is kept).
  virtual Image TakeSceneSnapshot(Scene& scene, int width, int height) = 0;
  // `object`'s subtree alone, placed by `pose`, `orthographicSize` world units above and below the
  // middle of the picture, against `background` (transparent allowed).
  virtual Image TakeObjectSnapshot(Entity& object, const ObjectPose& pose, float orthographicSize, Color background,
                                   int width, int height) = 0;
  // Writes a PNG file, making its folder; an error text, empty on success.
  virtual std::string SavePng(const Image& image, const std::filesystem::path& path) = 0;
};

}  // namespace onestroke
