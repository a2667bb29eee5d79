// Offscreen photographs through SDL's software renderer.
#pragma once

#include <memory>

#include "platform/scene/SnapshotCamera.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace onestroke::sdl {

class SdlSnapshotCamera final : public ISnapshotCamera {
 public:
  Image TakeSceneSnapshot(Scene& scene, int width, int height) override;
  Image TakeObjectSnapshot(Entity& object, const ObjectPose& pose, float orthographicSize, Color background,
                           int width, int height) override;
  std::string SavePng(const Image& image, const std::filesystem::path& path) override;

  // The offscreen target, sized for this photograph (made on first use); null if none can be made.
  SdlRenderBackend* Target(int width, int height);

 private:
  std::unique_ptr<SdlRenderBackend> _target;
  SceneRenderer _renderer;
};

}  // namespace onestroke::sdl
