// Local-to-world conversions along the entity tree.
#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/Entity.h"

namespace onestroke {

// Builds and combines 2D maps, and walks up the parents to turn an entity's local place into a
// world one. In a product the right-hand map acts first, so a parent's map stands to the left of
// the child's. Nothing is cached: each world query recurses to the root, so a changed parent shows
// at once.
Affine2D Affine2D::operator*(const Affine2D& o) const {
  Affine2D r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.t = Apply(o.t);
  return r;
}

Affine2D Affine2D::Inverse() const {
  const float det = a * d - b * c;
  Affine2D r;
  // A map that flattens the plane, such as one with a zero scale, has no inverse; the identity is
  // returned instead of dividing by almost zero.
  if (std::fabs(det) < 1e-12f) return r;
  const float inv = 1.f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // The offset is the old one sent through the inverted matrix and negated, so that applying both
  // maps returns the starting point.
  r.t = {-(r.a * t.x + r.c * t.y), -(r.b * t.x + r.d * t.y)};
  return r;
}

Affine2D Affine2D::Of(Vec2 position, float rotationDegrees, Vec2 scale) {
  const float radians = rotationDegrees * kPi / 180.f;
  const float cs = std::cos(radians), sn = std::sin(radians);
  Affine2D m;
  // Scale acts first, then rotation, then the move. At 90 degrees with scale (2, 1), the local
  // point (1, 0) lands at (0, 2) from the position.
  m.a = cs * scale.x;
  m.b = sn * scale.x;
  m.c = -sn * scale.y;
  m.d = cs * scale.y;
  m.t = position;
  return m;
}

// The owner is left alone, so the target stays tied to its own entity and parent.
Transform& Transform::operator=(const Transform& other) {
  localPosition = other.localPosition;
  localRotation = other.localRotation;
  localScale = other.localScale;
  return *this;
}

Affine2D Transform::LocalToWorld() const {
  const Affine2D local = Affine2D::Of(localPosition.xy(), localRotation, localScale);
  const Entity* parent = _owner ? _owner->Parent() : nullptr;
  return parent ? parent->transform.LocalToWorld() * local : local;
}

Vec3 Transform::WorldPosition() const {
  const Entity* parent = _owner ? _owner->Parent() : nullptr;
  if (!parent) return localPosition;
  const Vec3 parentWorld = parent->transform.WorldPosition();
  // Depth only adds up along the parents, untouched by scale or rotation: a parent at 2 and a
  // local 3 give 5.
  return {parent->transform.TransformPoint(localPosition.xy()), parentWorld.z + localPosition.z};
}

void Transform::SetWorldPosition(Vec3 world) {
  const Entity* parent = _owner ? _owner->Parent() : nullptr;
  if (!parent) {
    localPosition = world;
    return;
  }
  localPosition = {parent->transform.InverseTransformPoint(world.xy()), world.z - parent->transform.WorldPosition().z};
}

float Transform::WorldRotation() const {
  const Entity* parent = _owner ? _owner->Parent() : nullptr;
  // The sum is not wrapped, so 350 and 20 degrees give 370.
  return localRotation + (parent ? parent->transform.WorldRotation() : 0.f);
}

Vec2 Transform::WorldScale() const {
  const Entity* parent = _owner ? _owner->Parent() : nullptr;
  if (!parent) return localScale;
  const Vec2 p = parent->transform.WorldScale();
  return {p.x * localScale.x, p.y * localScale.y};
}

}  // namespace onestroke
