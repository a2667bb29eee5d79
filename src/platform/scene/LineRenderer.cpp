// An anti-aliased line through points in the world.
#include "platform/scene/LineRenderer.h"

#include <algorithm>
#include <cmath>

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

float LineRenderer::Length() const {
  float total = 0;
  for (size_t i = 1; i < _positions.size(); ++i) total += Vec2::Distance(_positions[i - 1].xy(), _positions[i].xy());
  return total;
}

std::vector<LineRenderer::Span> LineRenderer::Spans() const {
  const float total = Length();
  if (dashLength <= 0 || total <= 0) return {{0, total}};
  // The dashes nearest the asked pattern that run from end to end, at least two (so a short line still
  // shows a gap), dash and gap scaled alike to fit.
  const float period = dashLength + std::max(gapLength, 0.f);
  const int count = std::max(2, static_cast<int>(std::lround((total + gapLength) / period)));
  const float scale = total / (count * dashLength + (count - 1) * std::max(gapLength, 0.f));
  const float dash = dashLength * scale, step = period * scale;
  // Each dash's round ends reach half a width past its centre line; a dash no longer than the width is a dot.
  const float core = std::max(dash - width, 1e-4f);
  std::vector<Span> spans;
  for (int i = 0; i < count; ++i) {
    const float centre = i * step + dash / 2;
    spans.push_back({centre - core / 2, centre + core / 2});
  }
  return spans;
}

void LineRenderer::Draw(RenderContext& context) {
  if (_positions.size() < 2 || (startColor.a <= 0 && endColor.a <= 0)) return;
  const Affine2D& m = useWorldSpace ? context.worldToPixels : context.localToPixels;
  const float widthPixels = width * PixelScaleOf(m);
  // Colours run along the line by length; each span is cut from the segments it crosses.
  const float total = Length();
  const auto colorAt = [&](float along) { return Color::Lerp(startColor, endColor, total > 0 ? along / total : 0); };
  for (const Span& span : Spans()) {
    float done = 0;
    for (size_t i = 1; i < _positions.size(); ++i) {
      const Vec2 a = _positions[i - 1].xy(), b = _positions[i].xy();
      const float length = Vec2::Distance(a, b);
      const float from = std::max(span.from, done), to = std::min(span.to, done + length);
      if (from < to || (dashLength <= 0 && from == to)) {  // a solid line keeps its zero-length segments' dots
        const auto at = [&](float along) { return length > 0 ? Vec2::Lerp(a, b, (along - done) / length) : a; };
        AppendLine(context.mesh, m.Apply(at(from)), m.Apply(at(to)), widthPixels, colorAt(from), colorAt(to));
      }
      done += length;
    }
  }
  context.target.DrawTriangles(0, context.mesh.vertices, context.mesh.indices);
}

}  // namespace onestroke
