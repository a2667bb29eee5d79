// Base of everything drawn in the world (pictures, lines, particles): a drawing order and a draw call.
#pragma once

#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Shapes.h"

namespace onestroke {

// What a renderer needs to draw itself once.
struct RenderContext {
  IRenderBackend& target;
  Affine2D worldToPixels;  // world units to target pixels (top-left origin, y down)
  Affine2D localToPixels;  // the renderer's own entity space to target pixels
  Mesh& mesh;              // scratch triangles, empty on entry
};

class Renderer : public Component {
 public:
  int sortingOrder = 0;  // higher is drawn on top; equal orders keep tree order
  virtual void Draw(RenderContext& context) = 0;
};

// How far one local unit reaches in pixels under `m` (the mean of its two axes).
float PixelScaleOf(const Affine2D& m);

}  // namespace onestroke
