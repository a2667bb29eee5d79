// Offscreen photographs through SDL's software renderer.
#include "platform/sdl/SdlSnapshotCamera.h"

#include "platform/sdl/SdlPng.h"

namespace onestroke::sdl {

// Photographs are rendered into one offscreen target that is created on first use and resized for
// later ones, then read back as an image. Both kinds of snapshot ask for the target first and
// return an empty image when there is none.
SdlRenderBackend* SdlSnapshotCamera::Target(int width, int height) {
  if (!_target)
    _target = SdlRenderBackend::Offscreen(width, height);
  else
    _target->ResizeOffscreen(width, height);
  // The camera keeps ownership; the next photograph draws into the same target.
  return _target.get();
}

Image SdlSnapshotCamera::TakeSceneSnapshot(Scene& scene, int width, int height) {
  SdlRenderBackend* target = Target(width, height);
  if (!target) return {};
  // The camera goes back to the screen's size: touches keep converting as before.
  Camera* camera = SceneRenderer::ActiveCamera(scene);
  // Read before rendering, because afterwards the camera no longer holds the screen's size.
  const int keptWidth = camera ? camera->pixelWidth() : 0, keptHeight = camera ? camera->pixelHeight() : 0;
  _renderer.RenderFrame(scene, *target);
  if (camera) camera->SetTargetSize(keptWidth, keptHeight);
  return target->ReadPixels();
}

Image SdlSnapshotCamera::TakeObjectSnapshot(Entity& object, const ObjectPose& pose, float orthographicSize,
                                            Color background, int width, int height) {
  SdlRenderBackend* target = Target(width, height);
  if (!target) return {};
  _renderer.RenderObject(object, pose, orthographicSize, background, *target);
  return target->ReadPixels();
}

std::string SdlSnapshotCamera::SavePng(const Image& image, const std::filesystem::path& path) {
  // The `sdl::` prefix is needed: a plain SavePng would find this method and call itself.
  return sdl::SavePng(image, path);
}

}  // namespace onestroke::sdl
