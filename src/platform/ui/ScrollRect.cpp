// Scroll view dragging, gliding and bounds.
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Layout.h"

namespace onestroke::ui {
namespace {

// Turns drags, wheel turns and requests into new anchored positions for the content, then lets a
// per-frame step finish the motion. Limits are worked out in the content's parent space: the
// window and the content become boxes there, and the gap between them gives the correction to
// apply. Handlers first refresh the layout, since the boxes depend on current sizes, and write
// positions through one setter that holds a locked axis still. A drag must begin before its moves
// count; the late update measures its speed, and after release glides or springs back and reports
// movement.
constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};

// Critically damped spring towards `target` (the classic smooth-damp step): `speed` carries over
// between frames; it never overshoots.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x), keeping the step stable for long frames. From 0 towards 100 at rest,
  // with smoothTime and dt both 0.1, x is 2, decay is 1/6.8, and the step lands near 55.9 with
  // speed near 588.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  // True when the step passed the target from either side; landing on it and zeroing the speed
  // prevents a swing back.
  if ((target - current > 0) == (next > target)) {
    next = target;
    speed = 0;
  }
  return next;
}

// How far content pulled `overStretch` past an edge shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches viewSize but does not exceed it: a pull of 100 on a view of 100 shows
  // about 35.5.
  const float shown = (1.f - 1.f / (std::fabs(overStretch) * 0.55f / viewSize + 1.f)) * viewSize;
  return overStretch < 0 ? -shown : shown;
}

}  // namespace

// Without a window or content the box is empty, at zero. A rotated window yields the axis-aligned
// box around its four corners.
ScrollRect::Bounds ScrollRect::ViewBounds() {
  RectTransform* view = viewport ? viewport : RectOf(entity());
  if (!view || !content) return {};
  Vec2 corners[4];
  view->GetWorldCorners(corners);
  const Entity* space = content->entity().Parent();
  // Starts inside out, so the first corner sets both ends.
  Bounds b{Vec2(1e30f, 1e30f), Vec2(-1e30f, -1e30f)};
  for (Vec2 c : corners) {
    const Vec2 p = space ? space->transform.InverseTransformPoint(c) : c;
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

ScrollRect::Bounds ScrollRect::ContentBounds() {
  if (!content) return {};
  // The local position read below is derived from the anchored position, so it must be synced
  // first.
  content->SyncWithAncestors();
  const Transform& t = content->transform();
  const Affine2D toParent = Affine2D::Of(t.localPosition.xy(), t.localRotation, t.localScale);
  const Rect r = content->rect();
  Bounds b{Vec2(1e30f, 1e30f), Vec2(-1e30f, -1e30f)};
  for (Vec2 c : {Vec2(r.x, r.y), Vec2(r.x + r.width, r.y), Vec2(r.x, r.y + r.height), Vec2(r.x + r.width, r.y + r.height)}) {
    const Vec2 p = toParent.Apply(c);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  const Bounds view = ViewBounds();
  for (Axis axis : kAxes) {
    // Small content is padded to the window's size, so it has one resting place. Height 60 in a
    // window of 100 with pivot y 1 gains 40 below and nothing above, which keeps it at the top.
    const float excess = Along(view.size(), axis) - Along(b.size(), axis);
    if (excess <= 0) continue;
    Along(b.min, axis) -= excess * Along(content->pivot, axis);
    Along(b.max, axis) += excess * (1 - Along(content->pivot, axis));
  }
  return b;
}

// Adding the result to an already moved position clamps it. With the window at 0..100, content at
// 0..300 and a delta of 20, the left edge would sit at 20, so x comes back as -20. A locked axis
// gets 0.
Vec2 ScrollRect::OffsetToBounds(Vec2 delta) {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  const Bounds view = ViewBounds();
  const Bounds c = ContentBounds();
  const Vec2 min = c.min + delta, max = c.max + delta;
  if (horizontal) {
    if (min.x > view.min.x) offset.x = view.min.x - min.x;
    else if (max.x < view.max.x) offset.x = view.max.x - max.x;
  }
  if (vertical) {
    if (max.y < view.max.y) offset.y = view.max.y - max.y;
    else if (min.y > view.min.y) offset.y = view.min.y - min.y;
  }
  return offset;
}

float ScrollRect::horizontalNormalizedPosition() {
  const Bounds view = ViewBounds(), c = ContentBounds();
  const float hidden = c.size().x - view.size().x;
  // Nothing is hidden, so the division is skipped; 1 here means the content is displaced to the
  // left.
  if (hidden <= 1e-4f) return view.min.x > c.min.x ? 1.f : 0.f;
  return (view.min.x - c.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() {
  const Bounds view = ViewBounds(), c = ContentBounds();
  const float hidden = c.size().y - view.size().y;
  if (hidden <= 1e-4f) return view.min.y > c.min.y ? 1.f : 0.f;
  return (view.min.y - c.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, Axis axis) {
  if (!content) return;
  UpdateLayout(content->entity());
  const Bounds view = ViewBounds(), c = ContentBounds();
  const float hidden = Along(c.size(), axis) - Along(view.size(), axis);
  // Inverts the getters: with 200 units hidden, 0.25 puts the content's lower edge 50 before the
  // window's. The value is not clamped, so one outside 0..1 lands past an edge.
  const float targetMin = Along(view.min, axis) - value * hidden;
  Vec2 position = content->anchoredPosition;
  Along(position, axis) += targetMin - Along(c.min, axis);
  Along(_velocity, axis) = 0;
  SetContentPosition(position);
}

// Requires content to be set; callers check it first.
void ScrollRect::SetContentPosition(Vec2 position) {
  if (!horizontal) position.x = content->anchoredPosition.x;
  if (!vertical) position.y = content->anchoredPosition.y;
  content->anchoredPosition = position;
  content->Sync();
}

void ScrollRect::ScrollToShow(Rect worldRect, float margin) {
  if (!content) return;
  UpdateLayout(content->entity());
  content->SyncWithAncestors();
  const Bounds view = ViewBounds();
  Bounds target{Vec2(1e30f, 1e30f), Vec2(-1e30f, -1e30f)};
  const float x0 = worldRect.x - margin, y0 = worldRect.y - margin;
  const float x1 = worldRect.x + worldRect.width + margin, y1 = worldRect.y + worldRect.height + margin;
  for (Vec2 corner : {Vec2(x0, y0), Vec2(x1, y0), Vec2(x0, y1), Vec2(x1, y1)}) {
    const Vec2 p = PointerInContentSpace(corner);
    target.min = {std::min(target.min.x, p.x), std::min(target.min.y, p.y)};
    target.max = {std::max(target.max.x, p.x), std::max(target.max.y, p.y)};
  }
  Vec2 delta;
  for (Axis axis : kAxes) {
    if (!Moves(axis)) continue;
    // How far the rectangle sticks out past the window's top (right) and bottom (left) edge: the content
    // brings it back in, and one too long for the window keeps its top (its left side) in.
    const float pastMax = Along(target.max, axis) - Along(view.max, axis);
    // With a window of 0..100, a target at -30..20 moves up 30. One at -150..20 needs 150 but has
    // only 80 of room above, so it moves 80 and its top meets the window's.
    const float pastMin = Along(view.min, axis) - Along(target.min, axis);
    if (axis == Axis::Vertical)
      Along(delta, axis) = pastMax > 0 ? -pastMax : std::max(0.f, std::min(pastMin, -pastMax));
    else
      Along(delta, axis) = pastMin > 0 ? pastMin : -std::max(0.f, std::min(pastMax, -pastMin));
  }
  Vec2 position = content->anchoredPosition + delta;
  if (movementType != MovementType::Unrestricted) position += OffsetToBounds(position - content->anchoredPosition);
  // Leftover glide would carry the content away from the place just chosen.
  _velocity = {};
  SetContentPosition(position);
}

// Uses the parent's space because it stays put while the content moves; the content's own space
// would shift under the finger during a drag.
Vec2 ScrollRect::PointerInContentSpace(Vec2 screenPosition) const {
  const Entity* space = content ? content->entity().Parent() : nullptr;
  return space ? space->transform.InverseTransformPoint(screenPosition) : screenPosition;
}

// A finger landing on gliding content stops the glide, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (!content) return;
  UpdateLayout(content->entity());
  content->SyncWithAncestors();
  _pointerStart = PointerInContentSpace(data.pressPosition);  // the content follows the finger from where it landed
  _contentStart = content->anchoredPosition;
  _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (!_dragging || !content) return;
  // Measured from the drag's start rather than added up per event, so the rubber effect does not
  // compound and returning the finger returns the content.
  Vec2 position = _contentStart + (PointerInContentSpace(data.position) - _pointerStart);
  const Vec2 offset = OffsetToBounds(position - content->anchoredPosition);
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Vec2 viewSize = ViewBounds().size();
    // The position is already clamped, so this puts back the damped part of the pull: an offset of
    // -100 in a view of 100 leaves the content about 35.5 past the edge.
    for (Axis axis : kAxes)
      if (Along(offset, axis) != 0) Along(position, axis) -= RubberDelta(Along(offset, axis), Along(viewSize, axis));
  }
  SetContentPosition(position);
}

// The velocity is kept, so the late update can glide on from it.
void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(const PointerEventData& data) {
  if (!content) return;
  UpdateLayout(content->entity());
  // Turning away from the user shows what is above: the content moves down.
  Vec2 delta{data.scrollDelta.x, -data.scrollDelta.y};
  if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;  // sideways wheels
  if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
  Vec2 position = content->anchoredPosition + delta * scrollSensitivity;
  // Elastic views are clamped here as well, so the wheel does not stretch them.
  if (movementType != MovementType::Unrestricted) position += OffsetToBounds(position - content->anchoredPosition);
  _velocity = {};
  SetContentPosition(position);
}

void ScrollRect::LateUpdate(float dt) {
  // A zero dt must not reach the division that measures drag speed below.
  if (!content || dt <= 0) return;
  UpdateLayout(content->entity());
  content->SyncWithAncestors();
  const Vec2 offset = OffsetToBounds({});
  // During a drag the finger owns the position, so gliding and springing wait for its end.
  if (!_dragging && (offset != Vec2{} || _velocity != Vec2{})) {
    Vec2 position = content->anchoredPosition;
    for (Axis axis : kAxes) {
      float& speed = Along(_velocity, axis);
      float& at = Along(position, axis);
      const float off = Along(offset, axis);
      if (!Moves(axis)) {
        speed = 0;
      } else if (movementType == MovementType::Elastic && off != 0) {
        at = SmoothDamp(at, at + off, speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
      } else if (inertia) {
        // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 falls
        // to 135 after one second, however it is divided into frames.
        speed *= std::pow(decelerationRate, dt);
        // Decay alone would not reach zero, so a glide ends below one unit per second.
        if (std::fabs(speed) < 1) speed = 0;
        at += speed * dt;
      } else {
        speed = 0;
      }
    }
    // Stops a glide at the edge, and also pulls content back in when its size or the window's has
    // changed.
    if (movementType == MovementType::Clamped) position += OffsetToBounds(position - content->anchoredPosition);
    SetContentPosition(position);
  }
  if (_dragging && inertia) {
    const Vec2 frameVelocity = (content->anchoredPosition - _lastFramePosition) / dt;
    // Blends over several frames to even out jitter: a 0.02 s frame counts for 20%, one of 0.1 s
    // or longer replaces the old value. A finger held still lets the speed fade before release.
    _velocity = Vec2::Lerp(_velocity, frameVelocity, std::min(1.f, dt * 10));
  }
  // Updated outside drags too, so a new drag's first measurement does not include earlier
  // movement.
  _lastFramePosition = content->anchoredPosition;
  // The first pass records a starting position without raising the event.
  if (!_reported) {
    _reported = true;
    _lastReported = content->anchoredPosition;
  } else if (content->anchoredPosition != _lastReported) {
    // Stored before the event is raised, so a move made by a listener still differs from it and is
    // reported next frame.
    _lastReported = content->anchoredPosition;
    onValueChanged.Raise(normalizedPosition());
  }
}

void ScrollRect::OnDisable() {
  // Ends a drag in progress; later drag moves are ignored until another begins.
  _dragging = false;
  _velocity = {};
}

void ScrollRect::OnCloned(const CloneMap& map) {
  content = map.Remap(content);
  viewport = map.Remap(viewport);
}

}  // namespace onestroke::ui
