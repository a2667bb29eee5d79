// What interface components implement to hear pointers (fingers, the mouse) routed by the canvas.
#pragma once

#include "platform/core/Math.h"

namespace onestroke::ui {

struct PointerEventData {
  int fingerId = 0;
  Vec2 position;       // screen pixels, origin at the bottom-left
  Vec2 pressPosition;  // where the finger landed
  Vec2 delta;          // movement since the last event of this finger
  Vec2 scrollDelta;    // wheel notches (scroll events): x to the right, y away from the user
};

// A finger landed on the element (or on a child that does not handle it).
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// The finger that landed on the element lifted, wherever it is now (or the press turned into a drag).
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// The finger landed and lifted on the same element without a drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Drags: the finger moved past the drag threshold after landing on the element or a child of it.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnInitializePotentialDrag(const PointerEventData& /*data*/) {}  // at the landing
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
  virtual void OnDrag(const PointerEventData& data) = 0;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// The mouse wheel turned over the element or a child of it.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& data) = 0;
};

}  // namespace onestroke::ui
