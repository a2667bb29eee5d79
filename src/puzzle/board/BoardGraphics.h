// Display state of the board's pictures and lines, in board coordinates; the scene's painter draws it.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace onestroke {

// One picture: where it is, how it is coloured, its drawing order (higher on top), whether it shows.
struct BoardPicture {
  Vec2 position;
  float rotationDegrees = 0;  // about the view axis, counter-clockwise
  Color color = Color::White();
  int order = 0;
  bool shown = true;
  int image = 0;  // which picture of its set (theme picture, badge number)
};

// A straight line with a colour at each end.
struct BoardLine {
  Vec2 from;
  Vec2 to;
  Color startColor = Color::White();
  Color endColor = Color::White();
  float width = 0.1f;  // board units
  int order = 0;
  bool shown = true;
};

// The named state last requested on an animation player. The painter plays `state` again whenever
// `requests` moves on, so asking for the same state twice restarts it.
struct AnimationRequest {
  std::string state;
  int requests = 0;
};

}  // namespace onestroke
