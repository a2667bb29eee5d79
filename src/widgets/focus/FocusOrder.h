// Where the keyboard focus goes among rectangles on the screen: reading order, and the nearest one in
// a direction.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace onestroke {

enum class FocusDirection { Up, Down, Left, Right };

struct FocusSpot {
  Rect rect;                  // screen pixels, y up
  int group = 0;              // spots of one kind (the interface's controls, the board's dots)
  bool keepsToGroup = false;  // a move from it looks in its own group first
};

// Indices of `spots` in reading order: rows from the top down, each row from left to right. Two spots
// share a row when their centres lie less than half the shorter one's height apart.
std::vector<size_t> ReadingOrder(std::span<const FocusSpot> spots);

// Design note: a spot is on the side a direction points to when its centre is farther along than half
// of `from`'s own extent that way (neighbours in one row never count as above or below each other) and
// the gap across between the two (0 when they overlap across) is at most twice the distance along.
// It is ahead when, besides, that gap is at most the distance along and, unless they overlap across,
// its centre lies within a little more than 45 degrees of `from`'s (a diagonal neighbour on a grid is
// ahead, the first cell of the next row is not to the right; a close button over a wide row is above
// it). The nearest spot ahead wins, else the nearest on that side: nearest by the distance along plus
// twice how far it lies to the side of `from`'s centre line, then the centre straighter ahead, then
// the earlier in reading order. A spot that keeps to its group looks there first at each step. With
// nothing on that side there is no next spot: the focus stops at the edges rather than wrapping.
std::optional<size_t> NextInDirection(std::span<const FocusSpot> spots, size_t from, FocusDirection direction);

}  // namespace onestroke
