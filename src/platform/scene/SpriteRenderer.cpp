// A tinted picture in the world.
#include "platform/scene/SpriteRenderer.h"

namespace onestroke {

void SpriteRenderer::Draw(RenderContext& context) {
  if (picture.Empty() || color.a <= 0) return;
  const TextureId texture = picture.TextureIn(context.target);
  if (texture == 0) return;
  const float left = -pivot.x * size.x, right = left + size.x;
  const float bottom = -pivot.y * size.y, top = bottom + size.y;
  const Affine2D& m = context.localToPixels;
  const Vec2 corners[4] = {m.Apply({left, top}), m.Apply({right, top}), m.Apply({right, bottom}),
                           m.Apply({left, bottom})};
  AppendQuad(context.mesh, corners, color);
  context.target.DrawTriangles(texture, context.mesh.vertices, context.mesh.indices);
}

}  // namespace onestroke
