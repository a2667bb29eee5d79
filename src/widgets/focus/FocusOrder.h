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

// Design note: a spot lies in a direction when its centre is farther along it than half of `from`'s own
// extent that way, so neighbours in one row never count as above or below each other. Among those the
// nearest wins, by the distance along the direction plus twice the distance across it (a spot straight
// ahead beats a closer one off to the side); equal scores go to the earlier spot in reading order. A
// spot that keeps to its group looks there first, then at every spot. With nothing in the direction
// there is no next spot: the focus stops at the edges rather than wrapping.
std::optional<size_t> NextInDirection(std::span<const FocusSpot> spots, size_t from, FocusDirection direction);

}  // namespace onestroke
