// Draws a scene: the world's renderers through the scene's camera, in drawing order, then the
// interface canvases on top. Also photographs one entity subtree on its own.
#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Shapes.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Renderer.h"

namespace onestroke {

// Where a photographed subtree is placed in front of the snapshot camera (centred on the origin).
struct ObjectPose {
  Vec2 position;          // world units from the middle of the picture
  float rotationDegrees = 0;
  Vec2 scale{1, 1};
};

class SceneRenderer {
 public:
  // One frame (BeginFrame .. EndFrame): cleared with the active camera's background, world renderers
  // by sorting order then tree order (the scene's tree, then the engine's persistent objects), then
  // every active canvas by its sorting order.
  void RenderFrame(Scene& scene, IRenderBackend& target);
  // One frame of `object`'s subtree alone, placed by `pose` for a camera showing `orthographicSize`
  // world units above and below the middle, against `background`.
  void RenderObject(Entity& object, const ObjectPose& pose, float orthographicSize, Color background,
                    IRenderBackend& target);

  // The first active, enabled camera of the scene (then of the persistent objects); null if none.
  static Camera* ActiveCamera(Scene& scene);
  // The world renderers under `roots`, active and enabled, in the order they are drawn.
  static std::vector<Renderer*> DrawOrder(std::initializer_list<Entity*> roots);

 private:
  void DrawWorld(const std::vector<Renderer*>& renderers, const Affine2D& worldToPixels,
                 const Affine2D& rootAdjust, IRenderBackend& target);
  Mesh _mesh;
};

}  // namespace onestroke
