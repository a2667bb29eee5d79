// Searches a level under the game's rules, ignoring its file order: one stroke over every listed edge,
// one-way edges only forwards, a repeated dot pair once per listed copy, starting at any dot. A level
// without edges, or with an edge from a dot to itself, cannot be won.
#pragma once

#include <string>
#include <vector>

#include "puzzle/level/LevelData.h"

namespace onestroke {

// One stroke step: an index into LevelData::edges and whether it is drawn from `start` to `end`.
struct SolutionStep {
  int edgeIndex = 0;
  bool forward = true;
};

struct SolveResult {
  bool solvable = false;
  std::vector<std::string> startDots;      // dots a winning stroke can start from, in file order
  std::vector<SolutionStep> solution;      // one winning stroke, from the first start dot
  // Wrong turns a player meets: moves from a position that can still be won into one that cannot,
  // counted along a winning stroke, averaged over the start dots that win.
  double deadEnds = 0;
  // Difficulty figure used to order levels: dead ends plus a share for one-way and repeated edges.
  double difficulty = 0;
  long long statesSearched = 0;            // positions decided
};

// Every edge must name a dot of the level (as the level reader guarantees).
SolveResult SolveLevel(const LevelData& level);

}  // namespace onestroke
