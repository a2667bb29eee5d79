// Layout rectangle of an interface element: anchors in the parent's rectangle, pivot, size, position.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Math.h"

namespace onestroke::ui {

enum class Axis { Horizontal, Vertical };

// Components that follow their element's size (safe-area fitting, banner bands) implement this; it
// runs when a sync finds the element's size changed, the first sync included.
class IRectDimensionsHandler {
 public:
  virtual ~IRectDimensionsHandler() = default;
  virtual void OnRectTransformDimensionsChange() = 0;
};

// Componentwise product and axis access, used all through the layout code.
constexpr Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
inline float& Along(Vec2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
inline float Along(const Vec2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }

// Design note: the anchored position is what says where an element sits, because it keeps its meaning
// when the parent changes size. The entity's transform still carries the resolved position (the
// pivot relative to the parent's pivot), so world conversions work as for any entity. Sync()
// reconciles the two: when `anchoredPosition` was assigned since the last sync it wins; otherwise a
// position written straight into the transform is taken over as the new anchored position; otherwise
// the transform is rewritten from the anchored position (the parent may have changed size).
//
// An element whose parent has no RectTransform lays out against an empty rectangle at the parent's
// origin: its anchored position is its local position and its size is `sizeDelta`.
class RectTransform : public ComponentOf<RectTransform> {
 public:
  Vec2 anchorMin{0.5f, 0.5f};   // 0..1 of the parent's rectangle, (0, 0) the bottom-left
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};       // 0..1 of this rectangle: the point that is positioned, scaled, rotated
  Vec2 anchoredPosition;        // the pivot relative to the anchors' reference point, parent units
  Vec2 sizeDelta{100, 100};     // this rectangle's size minus the span of its anchors

  // This rectangle in its own units, relative to the pivot (x, y: its lower-left corner).
  Rect rect() const;
  Vec2 size() const;
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors both corners at one point of the parent (for example (0, 1): its top-left corner).
  void SetAnchors(Vec2 point) { anchorMin = anchorMax = point; }

  // Writes the resolved local position into the entity's transform (see the note above), and tells
  // the entity's IRectDimensionsHandler components when the size changed.
  void Sync();
  // Syncs the ancestors' rectangles from the top down, then this one.
  void SyncWithAncestors();
  // Corners in world units after syncing this element and its ancestors: bottom-left, top-left,
  // top-right, bottom-right. Under a canvas, world units are screen pixels (origin bottom-left).
  void GetWorldCorners(Vec2 (&corners)[4]);
  Rect WorldRect();  // axis-aligned bounds of the world corners
  // Whether a world point lies inside this rectangle (rotation and scale included).
  bool ContainsWorldPoint(Vec2 world);

  RectTransform* parentRect() const;
  Transform& transform() const { return entity().transform; }

 private:
  Rect ParentRectOrEmpty() const;
  Vec2 AnchorReference() const;  // the anchors' reference point in the parent's rectangle
  void Resolve();

  mutable const Entity* _parentSeen = nullptr;  // parentRect()'s last look-up
  mutable RectTransform* _parentRect = nullptr;
  bool _synced = false;
  Vec2 _syncedLocal;     // transform position written at the last sync
  Vec2 _syncedAnchored;  // anchored position at the last sync
  bool _sizeReported = false;
  Vec2 _reportedSize;    // size last told to the dimension handlers
};

// The RectTransform on `entity`, or null.
inline RectTransform* RectOf(const Entity& entity) { return entity.GetComponent<RectTransform>(); }

}  // namespace onestroke::ui
