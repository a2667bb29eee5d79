// A picture in the world: a sprite (image, PNG file or texture), tinted, sized in world units, in drawing order.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Image.h"
#include "platform/scene/Renderer.h"

namespace onestroke {

// The pixels of a sprite, first of: an image made in code (uploaded by whichever backend draws it),
// a PNG file (loaded once per backend), a texture of a known backend.
struct Sprite {
  std::shared_ptr<const Image> image;
  std::string path;       // PNG file
  TextureId texture = 0;

  // A PNG file; a relative path is taken under the content folder.
  static Sprite FromFile(const std::filesystem::path& file);
  static Sprite FromImage(Image image) { return {std::make_shared<const Image>(std::move(image)), {}, 0}; }
  bool Empty() const { return !image && path.empty() && texture == 0; }
  TextureId TextureIn(IRenderBackend& target) const;
  bool operator==(const Sprite&) const = default;
};

class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
 public:
  Sprite sprite;
  Color color = Color::White();  // multiplies the picture; alpha included
  Vec2 size{1, 1};               // world units, before the entity's scale
  Vec2 pivot{0.5f, 0.5f};        // 0..1 of the size: the point placed at the entity's position

  void Draw(RenderContext& context) override;
};

}  // namespace onestroke
