// A scroll view: content dragged under a viewport, with inertia and elastic or clamped bounds.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace onestroke::ui {

// Drags reach it from any element inside it that does not take drags itself; give the view a graphic
// (an Image, transparent if need be) so its empty parts catch the finger too.
class ScrollRect : public ComponentOf<ScrollRect>, public IDragHandler, public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content = nullptr;   // moves; usually a child of the viewport
  RectTransform* viewport = nullptr;  // the window onto the content; this element's rectangle when unset
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds to spring back after being pulled past an edge
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed kept after one second of gliding
  float scrollSensitivity = 120;  // content units per wheel notch
  Event<Vec2> onValueChanged;     // the normalised position, whenever the content moved

  // 0 = left / bottom, 1 = right / top (values outside 0..1: pulled past an edge). Content no larger
  // than the viewport reads 0 at rest.
  float horizontalNormalizedPosition();
  float verticalNormalizedPosition();
  Vec2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, Axis::Horizontal); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, Axis::Vertical); }

  // Moves the content the least that brings `worldRect` (a child's rectangle, in world units), grown by
  // `margin` world units each way, inside the window along the axes that scroll, never past the
  // content's bounds; a rectangle taller than the window shows its top.
  void ScrollToShow(Rect worldRect, float margin);

  Vec2 velocity() const { return _velocity; }  // content units per second
  void StopMovement() { _velocity = {}; }
  bool isDragging() const { return _dragging; }

  void OnInitializePotentialDrag(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  // The wheel moves the content, never past its bounds.
  void OnScroll(const PointerEventData& data) override;

  void LateUpdate(float dt) override;  // glides, springs back or clamps
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  // The viewport's and the content's rectangles in the content's parent space (where the content's
  // anchored position moves); content smaller than the viewport is widened to it around its pivot.
  Bounds ViewBounds();
  Bounds ContentBounds();
  // How far the content must move to come back inside its bounds, if moved by `delta` first.
  Vec2 OffsetToBounds(Vec2 delta);
  void SetNormalizedPosition(float value, Axis axis);
  void SetContentPosition(Vec2 position);
  Vec2 PointerInContentSpace(Vec2 screenPosition) const;
  bool Moves(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }

  Vec2 _velocity;
  bool _dragging = false;
  Vec2 _pointerStart;
  Vec2 _contentStart;
  Vec2 _lastReported;      // content position at the last onValueChanged
  bool _reported = false;
  Vec2 _lastFramePosition;  // for the drag's velocity
};

}  // namespace onestroke::ui
