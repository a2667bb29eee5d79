// Searches a level under the game's rules, ignoring its file order.
//
// Design: copies of the same dot pair with the same one-way rule are interchangeable, so a position is
// (current dot, strokes left per edge class). Whether a position can still be won is decided exactly,
// without search: the remaining edges form one stroke from the current dot to some end dot iff they
// are connected with the current dot and their two-way edges can be given directions so that every dot
// is left as often as it is entered, except the start (one more exit) and the end (one more entry).
// The end is forced by degree parity; the directions are a small max-flow problem (each two-way copy
// turned round moves two units of imbalance along it). A winning stroke is then followed greedily, and
// the wrong turns met on the way are the moves into positions that fail the test. Positions already
// decided are kept in hash sets (Zobrist hashes of the counts).
#include "puzzle/level/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <unordered_map>
#include <unordered_set>

namespace onestroke {
namespace {

struct EdgeClass {
  int a = 0, b = 0;     // for a one-way class: drawn from a to b only
  bool oneWay = false;
  int copies = 0;
  std::vector<int> edgeIndices;  // the level's edges of this class
};

struct Move {
  int edgeClass;
  int to;
};

class Search {
 public:
  explicit Search(const LevelData& level) : _level(level) {
    std::unordered_map<std::string, int> dotIndex;
    for (size_t i = 0; i < level.vertices.size(); ++i) dotIndex.emplace(level.vertices[i].id, static_cast<int>(i));
    _dotCount = static_cast<int>(level.vertices.size());
    std::map<std::tuple<int, int, bool>, int> classOf;
    for (size_t i = 0; i < level.edges.size(); ++i) {
      const auto& e = level.edges[i];
      int a = dotIndex.at(e.start), b = dotIndex.at(e.end);
      if (!e.isLock && a > b) std::swap(a, b);
      auto [it, added] = classOf.emplace(std::make_tuple(a, b, e.isLock), static_cast<int>(_classes.size()));
      if (added) _classes.push_back({a, b, e.isLock, 0, {}});
      _classes[static_cast<size_t>(it->second)].copies++;
      _classes[static_cast<size_t>(it->second)].edgeIndices.push_back(static_cast<int>(i));
    }
    _adjacent.resize(static_cast<size_t>(_dotCount));
    _touching.resize(static_cast<size_t>(_dotCount));
    for (size_t c = 0; c < _classes.size(); ++c) {
      const auto& k = _classes[c];
      _touching[static_cast<size_t>(k.a)].push_back({static_cast<int>(c), k.b});
      _touching[static_cast<size_t>(k.b)].push_back({static_cast<int>(c), k.a});
      _adjacent[static_cast<size_t>(k.a)].push_back({static_cast<int>(c), k.b});
      if (!k.oneWay) _adjacent[static_cast<size_t>(k.b)].push_back({static_cast<int>(c), k.a});
    }
    std::mt19937_64 random(0x5eed);
    int maxCopies = 0;
    for (const auto& k : _classes) maxCopies = std::max(maxCopies, k.copies);
    _countKeys.assign(_classes.size(), std::vector<uint64_t>(static_cast<size_t>(maxCopies) + 1));
    for (auto& keys : _countKeys)
      for (auto& key : keys) key = random();
    _dotKeys.resize(static_cast<size_t>(_dotCount));
    for (auto& key : _dotKeys) key = random();
    Reset();
  }

  int DotCount() const { return _dotCount; }
  long long States() const { return _states; }
  bool HasEdges(int dot) const {
    for (const auto& k : _classes)
      if (k.a == dot || k.b == dot) return true;
    return false;
  }

  void Reset() {
    _left.clear();
    _hash = 0;
    _remaining = 0;
    for (size_t c = 0; c < _classes.size(); ++c) {
      _left.push_back(_classes[c].copies);
      _hash ^= _countKeys[c][static_cast<size_t>(_classes[c].copies)];
      _remaining += _classes[c].copies;
    }
  }

  // Can the remaining edges be drawn in one stroke from `dot`?
  bool Winnable(int dot) {
    if (_remaining == 0) return true;
    const uint64_t key = _hash ^ _dotKeys[static_cast<size_t>(dot)];
    if (_won.count(key)) return true;
    if (_lost.count(key)) return false;
    ++_states;
    const bool win = OneStrokeFrom(dot);
    (win ? _won : _lost).insert(key);
    return win;
  }

  // Follows one winning stroke from `dot` (which must be winnable), counting wrong turns on the way.
  int WalkWinningStroke(int dot, std::vector<SolutionStep>* steps) {
    int wrongTurns = 0;
    std::vector<int> used(_classes.size(), 0);
    while (_remaining > 0) {
      int next = -1;
      for (const auto& move : _adjacent[static_cast<size_t>(dot)]) {
        if (_left[static_cast<size_t>(move.edgeClass)] == 0) continue;
        Take(move.edgeClass);
        const bool win = Winnable(move.to);
        Give(move.edgeClass);
        if (!win)
          ++wrongTurns;
        else if (next < 0)
          next = static_cast<int>(&move - _adjacent[static_cast<size_t>(dot)].data());
      }
      if (next < 0) break;  // not reached: a winnable position always has a winning move
      const Move move = _adjacent[static_cast<size_t>(dot)][static_cast<size_t>(next)];
      const auto& k = _classes[static_cast<size_t>(move.edgeClass)];
      if (steps) {
        const int edgeIndex = k.edgeIndices[static_cast<size_t>(used[static_cast<size_t>(move.edgeClass)]++)];
        steps->push_back({edgeIndex, IndexOf(_level.edges[static_cast<size_t>(edgeIndex)].start) == dot});
      }
      Take(move.edgeClass);
      dot = move.to;
    }
    Reset();
    return wrongTurns;
  }

 private:
  int IndexOf(const std::string& dotId) const {
    for (int i = 0; i < _dotCount; ++i)
      if (_level.vertices[static_cast<size_t>(i)].id == dotId) return i;
    return -1;
  }

  void Take(int c) {
    auto& left = _left[static_cast<size_t>(c)];
    _hash ^= _countKeys[static_cast<size_t>(c)][static_cast<size_t>(left)];
    --left;
    _hash ^= _countKeys[static_cast<size_t>(c)][static_cast<size_t>(left)];
    --_remaining;
  }
  void Give(int c) {
    auto& left = _left[static_cast<size_t>(c)];
    _hash ^= _countKeys[static_cast<size_t>(c)][static_cast<size_t>(left)];
    ++left;
    _hash ^= _countKeys[static_cast<size_t>(c)][static_cast<size_t>(left)];
    ++_remaining;
  }

  bool OneStrokeFrom(int dot) {
    const auto n = static_cast<size_t>(_dotCount);
    _degree.assign(n, 0);
    _balance.assign(n, 0);
    for (size_t c = 0; c < _classes.size(); ++c) {
      const int left = _left[c];
      if (left == 0) continue;
      const auto& k = _classes[c];
      _degree[static_cast<size_t>(k.a)] += left;
      _degree[static_cast<size_t>(k.b)] += left;
      _balance[static_cast<size_t>(k.a)] += left;  // two-way copies start out drawn a -> b
      _balance[static_cast<size_t>(k.b)] -= left;
    }
    int odd = 0, end = dot;
    bool currentOdd = false;
    for (int v = 0; v < _dotCount; ++v) {
      if (_degree[static_cast<size_t>(v)] % 2 == 0) continue;
      ++odd;
      if (v == dot) currentOdd = true; else end = v;
    }
    if (odd > 2 || (odd == 2 && !currentOdd)) return false;
    if (!Connected(dot)) return false;
    // Units of two of surplus exits (positive) or entries (negative) that turned copies must move.
    _balance[static_cast<size_t>(dot)] -= 1;
    _balance[static_cast<size_t>(end)] += 1;
    return Balanceable();
  }

  bool Connected(int dot) {
    _reached.assign(static_cast<size_t>(_dotCount), 0);
    _stack.assign(1, dot);
    _reached[static_cast<size_t>(dot)] = 1;
    while (!_stack.empty()) {
      const int v = _stack.back();
      _stack.pop_back();
      for (const auto& move : _touching[static_cast<size_t>(v)]) {
        if (_left[static_cast<size_t>(move.edgeClass)] == 0 || _reached[static_cast<size_t>(move.to)]) continue;
        _reached[static_cast<size_t>(move.to)] = 1;
        _stack.push_back(move.to);
      }
    }
    for (size_t c = 0; c < _classes.size(); ++c)
      if (_left[c] > 0 && !_reached[static_cast<size_t>(_classes[c].a)]) return false;
    return true;
  }

  // Max flow from the dots with surplus exits to those with surplus entries, through two-way classes
  // (capacity: copies left). Balanced iff every surplus can be moved.
  bool Balanceable() {
    const int source = _dotCount, sink = _dotCount + 1;
    _flowHead.assign(static_cast<size_t>(_dotCount) + 2, -1);
    _arcs.clear();
    const auto addArc = [&](int from, int to, int capacity) {
      _arcs.push_back({to, capacity, _flowHead[static_cast<size_t>(from)]});
      _flowHead[static_cast<size_t>(from)] = static_cast<int>(_arcs.size()) - 1;
      _arcs.push_back({from, 0, _flowHead[static_cast<size_t>(to)]});
      _flowHead[static_cast<size_t>(to)] = static_cast<int>(_arcs.size()) - 1;
    };
    int need = 0;
    for (int v = 0; v < _dotCount; ++v) {
      const int b = _balance[static_cast<size_t>(v)];
      if (b % 2 != 0) return false;
      if (b > 0) addArc(source, v, b / 2), need += b / 2;
      if (b < 0) addArc(v, sink, -b / 2);
    }
    for (size_t c = 0; c < _classes.size(); ++c)
      if (_left[c] > 0 && !_classes[c].oneWay) addArc(_classes[c].a, _classes[c].b, _left[c]);
    int moved = 0;
    while (moved < need) {
      _seen.assign(static_cast<size_t>(_dotCount) + 2, 0);
      const int pushed = Augment(source, sink, need - moved);
      if (pushed == 0) return false;
      moved += pushed;
    }
    return true;
  }

  int Augment(int v, int sink, int limit) {
    if (v == sink) return limit;
    _seen[static_cast<size_t>(v)] = 1;
    for (int i = _flowHead[static_cast<size_t>(v)]; i >= 0; i = _arcs[static_cast<size_t>(i)].next) {
      auto& arc = _arcs[static_cast<size_t>(i)];
      if (arc.capacity == 0 || _seen[static_cast<size_t>(arc.to)]) continue;
      const int pushed = Augment(arc.to, sink, std::min(limit, arc.capacity));
      if (pushed > 0) {
        arc.capacity -= pushed;
        _arcs[static_cast<size_t>(i ^ 1)].capacity += pushed;
        return pushed;
      }
    }
    return 0;
  }

  struct Arc {
    int to, capacity, next;
  };

  const LevelData& _level;
  int _dotCount = 0;
  std::vector<EdgeClass> _classes;
  std::vector<std::vector<Move>> _adjacent;  // moves from each dot
  std::vector<std::vector<Move>> _touching;  // classes at each dot, either direction
  std::vector<std::vector<uint64_t>> _countKeys;
  std::vector<uint64_t> _dotKeys;
  std::vector<int> _left;
  uint64_t _hash = 0;
  int _remaining = 0;
  long long _states = 0;
  std::unordered_set<uint64_t> _won, _lost;
  std::vector<int> _degree, _balance, _reached, _stack, _flowHead, _seen;
  std::vector<Arc> _arcs;
};

}  // namespace

SolveResult SolveLevel(const LevelData& level) {
  SolveResult result;
  Search search(level);
  double wrongTurns = 0;
  // The play field never draws an edge from a dot to itself, and a level without edges has nothing to win.
  const bool drawable = !level.edges.empty() &&
                        std::none_of(level.edges.begin(), level.edges.end(), [](const LevelEdge& e) { return e.start == e.end; });
  for (int dot = 0; drawable && dot < search.DotCount(); ++dot) {
    if (!search.HasEdges(dot)) continue;
    if (!search.Winnable(dot)) continue;
    result.startDots.push_back(level.vertices[static_cast<size_t>(dot)].id);
    wrongTurns += search.WalkWinningStroke(dot, result.solution.empty() ? &result.solution : nullptr);
  }
  result.solvable = !result.startDots.empty();
  if (!result.solvable) result.solution.clear();
  if (result.solvable) result.deadEnds = wrongTurns / static_cast<double>(result.startDots.size());
  int oneWay = 0, repeated = 0;
  for (const auto& e : level.edges) {
    oneWay += e.isLock ? 1 : 0;
    repeated += e.repeat > 1 ? 1 : 0;
  }
  result.difficulty = std::round((result.deadEnds + 0.3 * oneWay + 0.2 * repeated +
                                  0.05 * static_cast<double>(level.edges.size())) * 10.0) / 10.0;
  result.statesSearched = search.States();
  return result;
}

}  // namespace onestroke
