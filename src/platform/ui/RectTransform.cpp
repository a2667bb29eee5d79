// Resolving anchors, pivot and size into rectangles and transform positions.
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace onestroke::ui {

// Computes rectangles from anchors, pivot and sizeDelta, and writes the resulting position into
// the entity's transform. Sizes are worked out on demand by asking the parent, up the tree, so
// they are current without a sync; the transform position is current only after Sync. The
// world-space queries therefore sync the whole chain of ancestors before they convert anything.
RectTransform* RectTransform::parentRect() const {
  // Components are never removed, so a found rectangle stays right while the parent is the same.
  const Entity* parent = entity().Parent();
  // A failed look-up is not kept, so a RectTransform added to the same parent later is still
  // found.
  if (parent != _parentSeen || !_parentRect) {
    _parentSeen = parent;
    _parentRect = parent ? RectOf(*parent) : nullptr;
  }
  return _parentRect;
}

Rect RectTransform::ParentRectOrEmpty() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->rect() : Rect{};
}

Vec2 RectTransform::size() const {
  const Rect parent = ParentRectOrEmpty();
  // Anchors (0, 0) to (1, 1) in a 400 x 300 parent with a sizeDelta of (-20, -20) give 380 x 280.
  // When both anchors coincide, the size is sizeDelta itself.
  return Mul(anchorMax - anchorMin, {parent.width, parent.height}) + sizeDelta;
}

Rect RectTransform::rect() const {
  const Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float newSize) {
  const Rect parent = ParentRectOrEmpty();
  const float span = Along(anchorMax - anchorMin, axis) * Along(Vec2{parent.width, parent.height}, axis);
  // For an element stretched across a 400 wide parent, asking for 300 stores -100.
  Along(sizeDelta, axis) = newSize - span;
}

Vec2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRectOrEmpty();
  const Vec2 origin{parent.x, parent.y};
  const Vec2 extent{parent.width, parent.height};
  const Vec2 low = origin + Mul(extent, anchorMin);
  const Vec2 high = origin + Mul(extent, anchorMax);
  // The pivot picks the point between the anchors: with anchors spanning -200 to 200 and a pivot
  // of 0.25, the reference is -100.
  return low + Mul(high - low, pivot);
}

void RectTransform::Sync() {
  Resolve();
  const Vec2 now = size();
  // The flag makes the first sync report even when the size equals the initial value of
  // _reportedSize.
  if (_sizeReported && now == _reportedSize) return;
  _sizeReported = true;
  // Set before the handlers run, so one that syncs this element again at an unchanged size does
  // not call them a second time.
  _reportedSize = now;
  std::vector<IRectDimensionsHandler*> handlers;
  for (const auto& c : entity().Components())
    if (c->isActiveAndEnabled())
      if (auto* h = dynamic_cast<IRectDimensionsHandler*>(c.get())) handlers.push_back(h);
  if (handlers.empty()) return;
  for (IRectDimensionsHandler* h : handlers) h->OnRectTransformDimensionsChange();
  Resolve();  // a handler may have moved the anchors
  // Takes in a resize made by the handlers themselves, which would otherwise set them off again at
  // the next sync.
  _reportedSize = size();
}

void RectTransform::Resolve() {
  Vec3& local = transform().localPosition;
  const Vec2 reference = AnchorReference();
  // The first sync counts as an assignment, so a position already in the transform gives way to
  // the anchored one.
  const bool anchoredAssigned = !_synced || anchoredPosition != _syncedAnchored;
  if (!anchoredAssigned && local.xy() != _syncedLocal) anchoredPosition = local.xy() - reference;
  local = Vec3(reference + anchoredPosition, local.z);
  _synced = true;
  _syncedLocal = local.xy();
  _syncedAnchored = anchoredPosition;
}

void RectTransform::SyncWithAncestors() {
  std::vector<RectTransform*> chain;
  for (const Entity* e = &entity(); e; e = e->Parent())
    if (RectTransform* r = RectOf(*e)) chain.push_back(r);
  // The chain was gathered from this element upwards, so it is walked backwards to reach the
  // topmost rectangle first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

void RectTransform::GetWorldCorners(Vec2 (&corners)[4]) {
  SyncWithAncestors();
  const Rect r = rect();
  const Affine2D toWorld = transform().LocalToWorld();
  corners[0] = toWorld.Apply({r.x, r.y});
  corners[1] = toWorld.Apply({r.x, r.y + r.height});
  corners[2] = toWorld.Apply({r.x + r.width, r.y + r.height});
  corners[3] = toWorld.Apply({r.x + r.width, r.y});
}

Rect RectTransform::WorldRect() {
  Vec2 c[4];
  GetWorldCorners(c);
  // With rotation or negative scale any corner can be the outermost, so all four are compared.
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const Vec2& p : c) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) {
  SyncWithAncestors();
  // Testing in local space follows the real outline of a rotated element, not its wider world
  // bounds.
  return rect().Contains(transform().InverseTransformPoint(world));
}

}  // namespace onestroke::ui
