// Canvas scaling, the draw pass, hit testing and the touch hookup.
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerRouter.h"

namespace onestroke::ui {
namespace {

// Draws interface trees and finds the element under a screen point, both working from one layout
// in screen pixels. A root canvas first takes its size and scale from the target, then has its
// tree laid out, and only then is the tree walked, since neither walk computes layout itself.
// Drawing goes parents first and siblings in order; hit testing goes the opposite way, so what was
// painted last is found first. The size recorded by drawing also governs later layouts and hit
// tests.
std::optional<PixelRect> Intersect(std::optional<PixelRect> a, PixelRect b) {
  if (!a) return b;
  const int x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const int x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  // Rectangles that don't overlap give a size of zero, never a negative one, which the draw pass
  // takes as nothing visible.
  return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Flips y and rounds outward so partly covered pixels stay inside the clip: on a target 100 high,
// y 10.5 with height 20 gives top 69 and bottom 90.
PixelRect ToPixelRect(const Rect& world, float targetHeight) {
  const int x0 = static_cast<int>(std::floor(world.x)), x1 = static_cast<int>(std::ceil(world.x + world.width));
  const int top = static_cast<int>(std::floor(targetHeight - (world.y + world.height)));
  const int bottom = static_cast<int>(std::ceil(targetHeight - world.y));
  return {x0, top, x1 - x0, bottom - top};
}

class DrawPass {
 public:
  explicit DrawPass(IRenderBackend& backend) : _context{backend, static_cast<float>(backend.Height())} {}

  void Node(Entity& e) {
    if (!e.activeSelf()) return;
    const float alphaAbove = _context.alpha;
    for (CanvasGroup* group : e.GetComponents<CanvasGroup>())
      if (group->enabled()) _context.alpha *= std::clamp(group->alpha, 0.f, 1.f);
    // A fully faded group skips its whole subtree, as alpha only multiplies on the way down.
    if (_context.alpha > 0) {
      // The element's own graphics come before its mask is applied, so a mask clips children but
      // not the graphic beside it.
      for (Graphic* g : e.GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) g->Draw(_context);
      Children(e);
    }
    // Siblings must not inherit this fade: under 0.5, a group of 0.5 draws at 0.25 and the next
    // sibling is back at 0.5.
    _context.alpha = alphaAbove;
  }

 private:
  void Children(Entity& e) {
    const std::optional<PixelRect> clipAbove = _clip;
    RectMask* mask = e.GetComponent<RectMask>();
    RectTransform* rt = RectOf(e);
    if (mask && mask->enabled() && rt) {
      _clip = Intersect(_clip, ToPixelRect(rt->WorldRect(), _context.targetHeight));
      // Leaves before the backend is told, so its clip still matches the restored one.
      if (_clip->width <= 0 || _clip->height <= 0) {
        _clip = clipAbove;
        return;
      }
      _context.backend.SetClip(_clip);
    }
    for (size_t i = 0; i < e.Children().size(); ++i) Node(*e.Children()[i]);
    if (_clip != clipAbove) {
      _clip = clipAbove;
      _context.backend.SetClip(_clip);
    }
  }

  DrawContext _context;
  // Clip in force, already intersected with the masks above; no value means unclipped.
  std::optional<PixelRect> _clip;
};

// The tree is laid out before hit testing, so rectangles are tested without syncing again.
bool Inside(RectTransform& rt, Vec2 point) { return rt.rect().Contains(rt.transform().InverseTransformPoint(point)); }

Entity* HitNode(Entity& e, Vec2 point) {
  if (!e.activeSelf()) return nullptr;
  // Drops the whole subtree; a group further down can't opt back in.
  for (CanvasGroup* group : e.GetComponents<CanvasGroup>())
    if (group->enabled() && !group->blocksRaycasts) return nullptr;
  RectTransform* rt = RectOf(e);
  if (RectMask* mask = e.GetComponent<RectMask>(); mask && mask->enabled() && rt && !Inside(*rt, point))
    return nullptr;
  const auto& children = e.Children();
  for (size_t i = children.size(); i-- > 0;)
    if (Entity* hit = HitNode(*children[i], point)) return hit;
  // Checked after the children, so an entity without a rectangle can still hold elements that are
  // hit.
  if (!rt) return nullptr;
  for (Graphic* g : e.GetComponents<Graphic>())
    if (g->isActiveAndEnabled() && g->raycastTarget && Inside(*rt, point)) return &e;
  return nullptr;
}

}  // namespace

float CanvasScaler::ScaleFor(Vec2 pixelSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor * Screen::pixelsPerPoint();
  // Keeps zero sizes out of the divisions and logarithms below.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || pixelSize.x <= 0 || pixelSize.y <= 0) return 1;
  // Takes precedence over the height rule and the blend: 2400x1080 against 1920x1080 gives
  // min(1.25, 1) = 1.
  if (landscapeReferenceResolution.x > 0 && landscapeReferenceResolution.y > 0 && pixelSize.x > pixelSize.y)
    return std::min(pixelSize.x / landscapeReferenceResolution.x, pixelSize.y / landscapeReferenceResolution.y);
  // Blend in log space: halfway between a screen twice as wide and one half as tall is scale 1.
  const float byWidth = std::log2(pixelSize.x / referenceResolution.x);
  const float byHeight = std::log2(pixelSize.y / referenceResolution.y);
  // With a limit of 1.5, a 1536x2048 target (ratio 1.33) scales by 2048/1920, about 1.07, instead
  // of 1.42 by width.
  const bool followHeight = followHeightUpToRatio > 0 && pixelSize.y / pixelSize.x <= followHeightUpToRatio;
  const float match = followHeight ? 1.f : std::clamp(matchWidthOrHeight, 0.f, 1.f);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

bool GroupsAllowInteraction(const Entity& entity) {
  for (const Entity* e = &entity; e; e = e->Parent())
    for (CanvasGroup* group : e->GetComponents<CanvasGroup>())
      if (group->enabled() && !group->interactable) return false;
  return true;
}

void Canvas::Awake() {
  // Inner canvases depend on this, because PlaceOnTarget returns early for them.
  if (!RectOf(entity())) entity().AddComponent<RectTransform>();
  PlaceOnTarget();
}

void Canvas::OnEnable() {
  Engine* e = engine();
  if (!e) return;
  // Captures the engine, not this canvas, and looks the canvases up at each call, so it stays
  // valid after this canvas is gone.
  e->Touches().SetInterfaceHitTest([e](Vec2 screenPosition) {
    const std::vector<Entity*> roots = InterfaceRoots(*e);
    return RaycastInterface(roots, screenPosition) != nullptr;
  });
}

void Canvas::Update(float) {
  PlaceOnTarget();
  if (Engine* e = engine(); e && isRootCanvas()) e->Shared<PointerRouter>().RouteFrame(*e);
}

// The search starts at the parent, since CanvasOf would otherwise find this canvas itself.
bool Canvas::isRootCanvas() const { return !entity().Parent() || !CanvasOf(*entity().Parent()); }

Canvas* CanvasOf(const Entity& entity) {
  for (const Entity* e = &entity; e; e = e->Parent())
    if (Canvas* c = e->GetComponent<Canvas>()) return c;
  return nullptr;
}

RectTransform& Canvas::rectTransform() const {
  RectTransform* rt = RectOf(entity());
  if (!rt) rt = entity().AddComponent<RectTransform>();
  return *rt;
}

Vec2 Canvas::pixelSize() const {
  return _drawnSize.value_or(Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = entity().GetComponent<CanvasScaler>();
  const float scale = scaler ? scaler->ScaleFor(pixelSize()) : Screen::pixelsPerPoint();
  // PlaceOnTarget divides by this, so it must stay positive.
  return scale > 0 ? scale : 1;
}

void Canvas::PlaceOnTarget() {
  if (!isRootCanvas()) return;  // an inner canvas is laid out like any element of the outer one
  const Vec2 size = pixelSize();
  const float scale = scaleFactor();
  RectTransform& rt = rectTransform();
  rt.SetAnchors({0, 0});
  rt.pivot = {0.5f, 0.5f};
  // A 540x960 target at scale 0.5 gets a 1080x1920 rectangle centred at (270, 480), covering
  // exactly the target's pixels.
  rt.sizeDelta = size / scale;
  rt.anchoredPosition = size / 2;
  entity().transform.localRotation = 0;
  entity().transform.localScale = {scale, scale};
  rt.Sync();
}

void Canvas::UpdateLayout() {
  PlaceOnTarget();
  ui::UpdateLayout(entity());
}

void Canvas::Draw(IRenderBackend& backend) {
  // Must precede the layout, which reads it through pixelSize().
  _drawnSize = Vec2(static_cast<float>(backend.Width()), static_cast<float>(backend.Height()));
  UpdateLayout();
  DrawPass(backend).Node(entity());
}

Entity* Canvas::Raycast(Vec2 screenPosition) {
  UpdateLayout();
  return HitNode(entity(), screenPosition);
}

std::vector<Entity*> InterfaceRoots(Engine& engine) {
  std::vector<Entity*> roots;
  if (Scene* scene = engine.CurrentScene()) roots.push_back(&scene->Root());
  roots.push_back(&engine.PersistentRoot());
  return roots;
}

std::vector<Canvas*> CanvasesInDrawOrder(std::span<Entity* const> roots) {
  std::vector<Canvas*> canvases;
  for (Entity* root : roots)
    if (root)
      for (Canvas* c : root->GetComponentsInChildren<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) canvases.push_back(c);
  // Stability keeps tree order among equal orders, so persistent canvases land above the scene's
  // when InterfaceRoots supplies the roots.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

void DrawCanvases(std::span<Entity* const> roots, IRenderBackend& backend) {
  for (Canvas* canvas : CanvasesInDrawOrder(roots)) canvas->Draw(backend);
}

Entity* RaycastInterface(std::span<Entity* const> roots, Vec2 screenPosition) {
  const std::vector<Canvas*> canvases = CanvasesInDrawOrder(roots);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (Entity* hit = (*it)->Raycast(screenPosition)) return hit;
  return nullptr;
}

}  // namespace onestroke::ui
