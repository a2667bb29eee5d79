// A line through points in the world: colours blending from start to end, a width, round ends, solid or
// dashed, drawn anti-aliased.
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
  // Dashes, in the units of `width`: each dash's length as seen, round ends included, and the clear space
  // between two. The first dash starts at the first point and the last ends at the last, both lengths
  // scaled alike to fit, with at least two dashes. A dash of 0 draws the line solid.
  float dashLength = 0;
  float gapLength = 0;

  void SetPositionCount(int count) { _positions.resize(static_cast<size_t>(std::max(count, 0))); }
  int positionCount() const { return static_cast<int>(_positions.size()); }
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  // Start and end colour at once.
  void SetColor(Color color) { startColor = endColor = color; }

  // A stretch of the line's centre line, by length from the first point.
  struct Span {
    float from = 0, to = 0;
  };
  // What is drawn of the centre line (each stretch then gets its round ends): the whole line, or its dashes.
  std::vector<Span> Spans() const;

  void Draw(RenderContext& context) override;

 private:
  float Length() const;  // along all its points
  std::vector<Vec3> _positions;
};

}  // namespace onestroke
