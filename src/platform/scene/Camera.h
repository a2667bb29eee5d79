// The orthographic world camera: what part of the world the target shows, and conversions between
// screen points (pixels, origin at the bottom-left, y up) and world points.
#pragma once

#include "platform/core/Entity.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace onestroke {

class Camera : public ComponentOf<Camera> {
 public:
  float orthographicSize = 5;               // half the visible height, in world units
  Color backgroundColor = Color::Black();   // the frame is cleared with it

  // The size of the target the camera draws into; the scene renderer sets it every frame.
  void SetTargetSize(int widthPixels, int heightPixels);
  int pixelWidth() const { return _pixelWidth; }
  int pixelHeight() const { return _pixelHeight; }
  float aspect() const { return static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight); }

  // screen.z is the distance in front of the camera; the world point's z is the camera's z plus it.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // The result's z is the world point's distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // World units to target pixels (top-left origin, y down), as drawing needs them.
  Affine2D WorldToPixels() const;

  // The same view from an explicit centre (world units), for cameras that are not in a tree.
  static Affine2D WorldToPixels(Vec2 center, float orthographicSize, int widthPixels, int heightPixels);

 private:
  Vec2 Center() const;
  float PixelsPerUnit() const { return static_cast<float>(_pixelHeight) / (2 * orthographicSize); }
  int _pixelWidth = 540;
  int _pixelHeight = 960;
};

}  // namespace onestroke
