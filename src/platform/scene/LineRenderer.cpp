// An anti-aliased line through points in the world.
#include "platform/scene/LineRenderer.h"

#include "platform/core/Log.h"

namespace onestroke {

// Stores the line's points and draws them as a chain of segments gathered in one mesh. SetPosition
// changes existing points only, so SetPositionCount must make room first; an index out of range is
// logged here, while GetPosition quietly returns a default point.
void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer.SetPosition: index out of range", this);
    return;
  }
  _positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return _positions[static_cast<size_t>(index)];
}

void LineRenderer::Draw(RenderContext& context) {
  if (_positions.size() < 2 || (startColor.a <= 0 && endColor.a <= 0)) return;
  const Affine2D& m = useWorldSpace ? context.worldToPixels : context.localToPixels;
  const float widthPixels = width * PixelScaleOf(m);
  // Colours run along the line by length.
  float total = 0;
  for (size_t i = 1; i < _positions.size(); ++i)
    total += Vec2::Distance(_positions[i - 1].xy(), _positions[i].xy());
  float done = 0;
  for (size_t i = 1; i < _positions.size(); ++i) {
    const Vec2 a = _positions[i - 1].xy(), b = _positions[i].xy();
    const float length = Vec2::Distance(a, b);
    // Segments of length 1 and 3 run from 0 to 0.25 and from 0.25 to 1, so colours meet at the
    // joint. If the points coincide, the total is 0 and each segment spans the whole blend.
    const float t0 = total > 0 ? done / total : 0, t1 = total > 0 ? (done + length) / total : 1;
    AppendLine(context.mesh, m.Apply(a), m.Apply(b), widthPixels, Color::Lerp(startColor, endColor, t0),
               Color::Lerp(startColor, endColor, t1));
    done += length;
  }
  context.target.DrawTriangles(0, context.mesh.vertices, context.mesh.indices);
}

}  // namespace onestroke
