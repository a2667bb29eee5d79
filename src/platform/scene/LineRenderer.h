// A line through points in the world: colours blending from start to end, a width, round ends, drawn
// anti-aliased.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/Renderer.h"

namespace onestroke {

class LineRenderer : public ComponentOf<LineRenderer, Renderer> {
 public:
  Color startColor = Color::White();
  Color endColor = Color::White();
  float width = 0.1f;          // world units (scaled with the entity unless in world space)
  bool useWorldSpace = false;  // points are world points rather than points of the entity

  void SetPositionCount(int count) { _positions.resize(static_cast<size_t>(std::max(count, 0))); }
  int positionCount() const { return static_cast<int>(_positions.size()); }
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  // Start and end colour at once.
  void SetColor(Color color) { startColor = endColor = color; }

  void Draw(RenderContext& context) override;

 private:
  std::vector<Vec3> _positions;
};

}  // namespace onestroke
