// What the board camera may not use of the screen, as the screen's other parts (an ad banner) report it.
#pragma once

namespace onestroke {

class IBoardRoom {
 public:
  virtual ~IBoardRoom() = default;
  // The share of the screen's height, from its bottom edge, that the board's dots must stay above (0 to 1).
  virtual float CoveredShareFromBottom() = 0;
};

}  // namespace onestroke
