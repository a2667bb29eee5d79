// An entity's place: position with depth, rotation about the view axis, scale; local to its parent.
#pragma once

#include "platform/core/Math.h"

namespace onestroke {

class Entity;

// 2D affine map: world = M * local + t.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
  Vec2 t;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2D operator*(const Affine2D& o) const;
  Affine2D Inverse() const;
  static Affine2D Of(Vec2 position, float rotationDegrees, Vec2 scale);
};

class Transform {
 public:
  Vec3 localPosition;           // z is depth: larger is farther from the camera
  float localRotation = 0;      // degrees, counter-clockwise
  Vec2 localScale{1, 1};

  explicit Transform(Entity* owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform& other);  // copies the local values only

  Affine2D LocalToWorld() const;
  Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);
  float WorldRotation() const;
  Vec2 WorldScale() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

 private:
  friend class Entity;
  Entity* _owner;
};

}  // namespace onestroke
