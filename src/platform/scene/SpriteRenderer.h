// A picture in the world: a texture or a shared image, tinted, sized in world units, in drawing order.
#pragma once

#include <memory>

#include "platform/render/Image.h"
#include "platform/scene/Renderer.h"

namespace onestroke {

// The pixels of a picture: an image uploaded by whichever backend draws it, or a texture of a
// known backend.
struct Picture {
  std::shared_ptr<const Image> image;
  TextureId texture = 0;  // used when there is no image

  bool Empty() const { return !image && texture == 0; }
  TextureId TextureIn(IRenderBackend& target) const { return image ? target.TextureFor(image) : texture; }
  bool operator==(const Picture&) const = default;
};

class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
 public:
  Picture picture;
  Color color = Color::White();  // multiplies the picture; alpha included
  Vec2 size{1, 1};               // world units, before the entity's scale
  Vec2 pivot{0.5f, 0.5f};        // 0..1 of the size: the point placed at the entity's position

  void Draw(RenderContext& context) override;
};

}  // namespace onestroke
