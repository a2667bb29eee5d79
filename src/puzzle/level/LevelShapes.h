// The figures the level generator draws from: dots on a lattice and the lines between them.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace onestroke {

// A point of the figure lattice; one lattice step is kLatticeStep level units.
struct LatticePoint {
  int x = 0;
  int y = 0;
  bool operator==(const LatticePoint&) const = default;
  auto operator<=>(const LatticePoint&) const = default;
};

inline constexpr int kLatticeStep = 65;
inline constexpr int kMaxLatticeWidth = 8;    // 520 level units: frames well on a portrait phone
inline constexpr int kMaxLatticeHeight = 10;  // 650 level units

// A figure: its dots, the lines it always has and the lines it may have. Lines join dots with no other
// dot of the figure on them (a line through a dot is split there when the figure is built).
struct Figure {
  std::string name;
  std::vector<LatticePoint> dots;
  std::vector<std::pair<int, int>> core;    // always drawn
  std::vector<std::pair<int, int>> extras;  // drawn or not, in mirror pairs
  bool turnable = false;                    // abstract enough to be turned a quarter or flipped
};

// The generator's deterministic random source (the same seed gives the same numbers everywhere).
class Dice {
 public:
  explicit Dice(uint64_t seed) : _engine(seed) {}
  // Uniform in [0, n); n > 0.
  int Below(int n) { return static_cast<int>(_engine() % static_cast<uint64_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  std::mt19937_64 _engine;
};

// Every shape family the generator knows, by name ("grid", "house", "star", ...).
const std::vector<std::string>& ShapeFamilies();
// One figure of that family, its free choices (sizes, variants) made with `dice`.
Figure MakeFigure(const std::string& family, Dice& dice);

}  // namespace onestroke
