// Draws scenes and photographed subtrees.
#include "platform/scene/SceneRenderer.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace onestroke {
namespace {

// Appends to the list, so calling it for several roots keeps their components in the order of the
// calls.
template <class T>
void CollectActive(Entity& root, std::vector<T*>& out) {
  for (T* c : root.GetComponentsInChildren<T>())
    if (c->isActiveAndEnabled()) out.push_back(c);
}

// The sort has to be stable: items with equal sortingOrder stay in the order they were collected,
// which is what keeps tree order among equals.
template <class T>
void StableSortByOrder(std::vector<T*>& items) {
  std::stable_sort(items.begin(), items.end(), [](const T* a, const T* b) { return a->sortingOrder < b->sortingOrder; });
}

}  // namespace

Camera* SceneRenderer::ActiveCamera(Scene& scene) {
  Entity* roots[] = {&scene.Root(), scene.Root().engine() ? &scene.Root().engine()->PersistentRoot() : nullptr};
  for (Entity* root : roots) {
    if (!root) continue;
    for (Camera* camera : root->GetComponentsInChildren<Camera>())
      if (camera->isActiveAndEnabled()) return camera;
  }
  return nullptr;
}

// Null roots are skipped. All roots are collected before the one sort, so a later root's renderer
// with order 1 still comes before an earlier root's with order 2.
std::vector<Renderer*> SceneRenderer::DrawOrder(std::initializer_list<Entity*> roots) {
  std::vector<Renderer*> renderers;
  for (Entity* root : roots)
    if (root) CollectActive(*root, renderers);
  StableSortByOrder(renderers);
  return renderers;
}

void SceneRenderer::DrawWorld(const std::vector<Renderer*>& renderers, const Affine2D& worldToPixels,
                              const Affine2D& rootAdjust, IRenderBackend& target) {
  // Lives for one pass only. It forgets its pictures whenever the order changes, so it relies on
  // renderers arriving sorted.
  PicturesDrawn drawn;
  for (Renderer* renderer : renderers) {
    _mesh.Clear();
    drawn.Layer(renderer->sortingOrder);
    // Transforms apply right to left: entity space to world, then the root adjustment, then
    // pixels.
    RenderContext context{target, worldToPixels * rootAdjust,
                          worldToPixels * rootAdjust * renderer->entity().transform.LocalToWorld(), _mesh, &drawn};
    renderer->Draw(context);
  }
}

void SceneRenderer::RenderFrame(Scene& scene, IRenderBackend& target) {
  Camera* camera = ActiveCamera(scene);
  target.BeginFrame(camera ? camera->backgroundColor : Color::Black());
  Engine* engine = scene.Root().engine();
  Entity* const roots[] = {&scene.Root(), engine ? &engine->PersistentRoot() : nullptr};
  if (camera) {
    // Must come before WorldToPixels, which takes no size itself.
    camera->SetTargetSize(target.Width(), target.Height());
    DrawWorld(DrawOrder({roots[0], roots[1]}), camera->WorldToPixels(), Affine2D{}, target);
  }
  // Canvases are drawn even without a camera; the span leaves out the null second root when there
  // is no engine.
  ui::DrawCanvases(std::span<Entity* const>(roots, engine ? 2 : 1), target);
  target.EndFrame();
}

void SceneRenderer::RenderObject(Entity& object, const ObjectPose& pose, float orthographicSize, Color background,
                                 IRenderBackend& target) {
  target.BeginFrame(background);
  // Undo the subtree's own place in the world, then put it where the pose says.
  const Affine2D rootAdjust =
      Affine2D::Of(pose.position, pose.rotationDegrees, pose.scale) * object.transform.LocalToWorld().Inverse();
  const Affine2D view = Camera::WorldToPixels({0, 0}, orthographicSize, target.Width(), target.Height());
  // For the object itself, rootAdjust times its LocalToWorld reduces to the pose; descendants keep
  // their placement relative to it.
  DrawWorld(DrawOrder({&object}), view, rootAdjust, target);
  target.EndFrame();
}

}  // namespace onestroke
