// Signed-distance shapes for the procedural art: primitives, outlines and the ways to combine them.
#pragma once

#include <vector>

#include "devtools/art/Canvas.h"

namespace onestroke::art {

// Primitives. Angles are in radians, counter-clockwise from +x.
Shape Disc(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, Vec2 radii);
Shape Ring(Vec2 centre, float radius, float thickness);  // `radius` to the middle of the band
Shape RoundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius);
Shape Capsule(Vec2 a, Vec2 b, float radius);             // a segment with round ends
Shape Stroke(std::vector<Vec2> points, float radius);    // an open polyline with round joints and ends
Shape Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float thickness);  // round-ended band
Shape Polygon(std::vector<Vec2> points);                 // any simple polygon, either winding
// A regular polygon with `sides` corners on `radius`, rounded by `rounding` (its outline stays on `radius`).
Shape RoundedPolygon(Vec2 centre, float radius, int sides, float rounding, float rotation = kPi / 2);
// A star with `points` tips on `outer` and notches on `inner`, corners rounded by `rounding`.
Shape Star(Vec2 centre, float outer, float inner, int points, float rounding, float rotation = kPi / 2);
// A heart about `size` tall, its middle at `centre`.
Shape Heart(Vec2 centre, float size);
// A wobbly disc: radius * (1 + sum of amplitude_k * sin(k * angle + phase_k)) for k = 2, 3, ...
Shape Blob(Vec2 centre, float radius, std::vector<float> amplitudes, std::vector<float> phases);
// A leaf (two circular arcs meeting in points) from `base` to `tip`, `width` across.
Shape Leaf(Vec2 base, Vec2 tip, float width);

// Combinations.
Shape Union(std::vector<Shape> shapes);
Shape SmoothUnion(Shape a, Shape b, float blend);  // merges the two with a fillet of about `blend`
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
Shape Grow(Shape shape, float amount);             // outward offset (negative shrinks)
Shape Outline(Shape shape, float thickness);       // a band of `thickness` centred on the edge
Shape Move(Shape shape, Vec2 offset);
Shape Turn(Shape shape, Vec2 pivot, float angle);
Shape Scale(Shape shape, Vec2 pivot, float factor);

}  // namespace onestroke::art
