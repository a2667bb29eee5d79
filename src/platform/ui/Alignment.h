// Where content sits inside a box: one of nine places (text in its rectangle, a layout's block).
#pragma once

namespace onestroke::ui {

enum class Alignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// 0 left, 0.5 centre, 1 right.
constexpr float HorizontalShare(Alignment a) { return static_cast<int>(a) % 3 * 0.5f; }
// 0 top, 0.5 middle, 1 bottom.
constexpr float VerticalShare(Alignment a) { return static_cast<int>(a) / 3 * 0.5f; }

}  // namespace onestroke::ui
