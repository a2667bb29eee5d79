// Root of an interface tree: scaling to the screen, layout, drawing in sibling order, hit testing.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/RectTransform.h"

namespace onestroke::ui {

// How many pixels one canvas unit covers.
class CanvasScaler : public ComponentOf<CanvasScaler> {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;                 // ConstantPixelSize: canvas units per window unit
  Vec2 referenceResolution{1080, 1920};  // ScaleWithScreenSize: the layout's design size
  float matchWidthOrHeight = 0;          // 0 follows the width, 1 the height, between: a blend
  // Shapes that take their own rule, read at every scaling (so a window follows its current shape):
  // above 0, a target whose height over width is at most this follows its height (a tablet) ...
  float followHeightUpToRatio = 0;
  // ... and, when set, a target wider than tall fits this design size whole (the smaller ratio).
  Vec2 landscapeReferenceResolution{0, 0};

  float ScaleFor(Vec2 pixelSize) const;
};

// Fades a subtree, and can take it out of pointer handling.
class CanvasGroup : public ComponentOf<CanvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;    // buttons below respond
  bool blocksRaycasts = true;  // elements below catch pointers
};

// Clips the drawing and the hit testing of its children to its rectangle (screen-aligned bounds).
class RectMask : public ComponentOf<RectMask> {};

// False when a canvas group at or above `entity` is not interactable.
bool GroupsAllowInteraction(const Entity& entity);

// Design note: the canvas's entity is placed so that world units are screen pixels with the origin at
// the bottom-left (as touches report them): it sits at the centre of the target, scaled by the
// scaler's factor, and its rectangle is the target's size in canvas units. Keep canvases under a root
// without a transform of its own. A canvas inside another canvas is drawn as part of the outer one.
class Canvas : public ComponentOf<Canvas> {
 public:
  int sortingOrder = 0;  // canvases with a higher order draw later and catch pointers first

  void Awake() override;     // adds the RectTransform when missing
  void OnEnable() override;  // makes the engine's touches ask the interface whether they are over it
  // Follows the screen's size and routes the frame's touches to the interface.
  void Update(float dt) override;

  // Lays the tree out for the backend's size and draws it in sibling order (parents first).
  void Draw(IRenderBackend& backend);
  // Lays the tree out for the current target: the size last drawn at, else the screen.
  void UpdateLayout();
  // Topmost element at a screen point that catches pointers, or null.
  Entity* Raycast(Vec2 screenPosition);

  float scaleFactor() const;  // pixels per canvas unit for the current target
  Vec2 pixelSize() const;
  RectTransform& rectTransform() const;
  bool isRootCanvas() const;

 private:
  void PlaceOnTarget();  // the canvas's own rectangle and transform, for pixelSize()
  std::optional<Vec2> _drawnSize;
};

// The roots whose canvases take part: the current scene's root, then the persistent root.
std::vector<Entity*> InterfaceRoots(Engine& engine);
// The nearest canvas at or above `entity`, or null.
Canvas* CanvasOf(const Entity& entity);
// Root canvases below these roots (active ones), in drawing order: by sortingOrder, then tree order.
std::vector<Canvas*> CanvasesInDrawOrder(std::span<Entity* const> roots);
void DrawCanvases(std::span<Entity* const> roots, IRenderBackend& backend);
// Topmost element catching pointers at a screen point over all those canvases, or null.
Entity* RaycastInterface(std::span<Entity* const> roots, Vec2 screenPosition);

}  // namespace onestroke::ui
