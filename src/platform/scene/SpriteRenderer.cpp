// A tinted picture in the world.
#include "platform/scene/SpriteRenderer.h"

#include "platform/core/Files.h"

namespace onestroke {

Sprite Sprite::FromFile(const std::filesystem::path& file) {
  Sprite sprite;
  sprite.path = (file.is_absolute() ? file : AppPaths::ContentDir() / file).string();
  return sprite;
}

TextureId Sprite::TextureIn(IRenderBackend& target) const {
  if (image) return target.TextureFor(image);
  if (!path.empty()) return target.LoadTexture(path);
  return texture;
}

void SpriteRenderer::Draw(RenderContext& context) {
  // Leaves before the texture is looked up, so an invisible sprite does not cause its file to be
  // loaded.
  if (sprite.Empty() || color.a <= 0) return;
  const TextureId texture = sprite.TextureIn(context.target);
  if (texture == 0) return;
  // The entity's position is local (0, 0). With size.x 2, a pivot.x of 0.5 spans -1 to 1, and 0
  // spans 0 to 2.
  const float left = -pivot.x * size.x, right = left + size.x;
  const float bottom = -pivot.y * size.y, top = bottom + size.y;
  const Affine2D& m = context.localToPixels;
  const Vec2 corners[4] = {m.Apply({left, top}), m.Apply({right, top}), m.Apply({right, bottom}),
                           m.Apply({left, bottom})};
  // First also records the picture, so it is asked only once a texture is known.
  if (context.drawn && !context.drawn->First(texture, corners, color)) return;
  AppendQuad(context.mesh, corners, color);
  context.target.DrawTriangles(texture, context.mesh.vertices, context.mesh.indices);
}

}  // namespace onestroke
