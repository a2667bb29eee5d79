// Where the keyboard focus goes: reading order and the nearest spot in a direction, over a small screen
// of controls (a header, a grid, a wide button) and two board dots.
#include <gtest/gtest.h>

#include <vector>

#include "widgets/focus/FocusOrder.h"

namespace onestroke {
namespace {

using D = FocusDirection;

// A spot of `w` x `h` centred at (x, y), y up.
FocusSpot At(float x, float y, float w = 80, float h = 80, int group = 0, bool keeps = false) {
  return {{x - w / 2, y - h / 2, w, h}, group, keeps};
}

enum Spot { kBack, kTitle, kClose, kA1, kA2, kA3, kB1, kB2, kB3, kWide, kDotLow, kDotHigh, kCount };

// A header whose centres are a few pixels apart (one row all the same), a 3 x 2 grid with a hidden
// cell left out of the list by its owner, a wide button under it, and two dots that keep to their group.
std::vector<FocusSpot> Screen() {
  std::vector<FocusSpot> s(kCount);
  s[kBack] = At(60, 1000);
  s[kTitle] = At(500, 1004, 400, 60);
  s[kClose] = At(940, 997);
  s[kA1] = At(200, 800, 150, 150);
  s[kA2] = At(500, 800, 150, 150);
  s[kA3] = At(800, 800, 150, 150);
  s[kB1] = At(200, 600, 150, 150);
  s[kB2] = At(500, 600, 150, 150);
  s[kB3] = At(800, 600, 150, 150);
  s[kWide] = At(500, 420, 900, 100);
  s[kDotLow] = At(300, 150, 60, 60, 1, true);
  s[kDotHigh] = At(700, 260, 60, 60, 1, true);
  return s;
}

TEST(FocusOrder, ReadsRowsFromTheTopEachFromTheLeft) {
  const std::vector<size_t> order = ReadingOrder(Screen());
  const std::vector<size_t> expected = {kBack, kTitle, kClose, kA1, kA2, kA3, kB1, kB2, kB3, kWide, kDotHigh, kDotLow};
  EXPECT_EQ(order, expected);
}

TEST(FocusOrder, MovesToTheNearestSpotInTheDirectionAndStopsAtTheEdges) {
  const std::vector<FocusSpot> screen = Screen();
  const struct {
    Spot from;
    D direction;
    int expected;  // -1: nothing there, the focus stays
  } cases[] = {
      {kBack, D::Right, kTitle},    // the header is one row, whatever a few pixels say
      {kTitle, D::Down, kA2},       // straight below beats the nearer corners
      {kA1, D::Right, kA2},
      {kB3, D::Down, kWide},
      {kB1, D::Left, -1},           // nothing on that side: no wrapping to the row above
      {kA1, D::Up, kBack},
      {kBack, D::Up, -1},
      {kA2, D::Down, kB2},
      {kA3, D::Up, kClose},
      {kB1, D::Down, kWide},
      {kWide, D::Up, kB2},          // the whole row lines up with it; B2 is straight above
      {kA3, D::Right, kClose},      // nothing ahead: the nearest on that side, farther aside than ahead
      {kWide, D::Left, -1},         // nothing lies beyond half of the wide button
      {kA1, D::Down, kB1},
      {kClose, D::Left, kTitle},
      {kDotLow, D::Right, kDotHigh},  // a dot looks at the other dots first ...
      {kDotHigh, D::Up, kWide},       // ... then at everything
      {kDotLow, D::Down, -1},
      {kWide, D::Down, kDotHigh},     // a control takes the nearest spot of all
  };
  for (const auto& c : cases) {
    const auto next = NextInDirection(screen, c.from, c.direction);
    EXPECT_EQ(next ? static_cast<int>(*next) : -1, c.expected) << "from " << c.from << " direction " << static_cast<int>(c.direction);
  }
}

TEST(FocusOrder, EqualScoresGoToTheEarlierSpotInReadingOrder) {
  // Two spots mirrored under the one in the middle: the left one reads first.
  const std::vector<FocusSpot> spots = {At(500, 500), At(600, 300), At(400, 300)};
  EXPECT_EQ(NextInDirection(spots, 0, D::Down), std::optional<size_t>(2));
  EXPECT_EQ(NextInDirection(spots, 5, D::Down), std::nullopt);  // no such spot
}

}  // namespace
}  // namespace onestroke
