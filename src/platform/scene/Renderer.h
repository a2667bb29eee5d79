// Base of everything drawn in the world (pictures, lines, particles): a drawing order and a draw call.
#pragma once

#include <unordered_set>

#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Shapes.h"

namespace onestroke {

// The pictures already drawn in the current drawing order. Several views may show the same picture
// in the same place (each line ending at a dot shows that dot): blending it again over itself would
// only thicken its soft edges, so it is drawn once.
class PicturesDrawn {
 public:
  // Starts over when the drawing order changes.
  void Layer(int sortingOrder);
  // True the first time this texture is drawn with these corners (to 1/256 of a pixel) and this colour
  // in the layer.
  bool First(TextureId texture, const Vec2 (&corners)[4], Color color);

 private:
  struct Key {
    TextureId texture;
    float values[12];  // the corners, then the colour
    bool operator==(const Key& other) const;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  int _order = 0;
  bool _started = false;
  std::unordered_set<Key, KeyHash> _drawn;
};

// What a renderer needs to draw itself once.
struct RenderContext {
  IRenderBackend& target;
  Affine2D worldToPixels;  // world units to target pixels (top-left origin, y down)
  Affine2D localToPixels;  // the renderer's own entity space to target pixels
  Mesh& mesh;              // scratch triangles, empty on entry
  PicturesDrawn* drawn = nullptr;  // pictures drawn so far in this drawing order, where that is kept
};

class Renderer : public Component {
 public:
  int sortingOrder = 0;  // higher is drawn on top; equal orders keep tree order
  virtual void Draw(RenderContext& context) = 0;
};

// How far one local unit reaches in pixels under `m` (the mean of its two axes).
float PixelScaleOf(const Affine2D& m);

}  // namespace onestroke
