// Base of everything an interface element draws (pictures, labels), and the state of one draw pass.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/RectTransform.h"

namespace onestroke::ui {

struct DrawContext {
  IRenderBackend& backend;
  float targetHeight = 0;  // pixels, to turn the canvas's y-up world into the backend's y-down pixels
  float alpha = 1;         // product of the canvas groups above the element

  Vec2 ToPixels(Vec2 world) const { return {world.x, targetHeight - world.y}; }
};

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;      // the element catches pointers (and counts as interface for touches)
  Color tint = Color::White();    // multiplies `color`; buttons show their state with it

  virtual void Draw(const DrawContext& context) = 0;

 protected:
  Color DrawColor(const DrawContext& context) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * context.alpha};
  }
};

}  // namespace onestroke::ui
