// Searches a level under the game's rules, ignoring its file order.
//
// Design: copies of the same dot pair with the same one-way rule are interchangeable, so a position is
// (current dot, strokes left per edge class). Whether a position can still be won is decided exactly,
// without search: the remaining edges form one stroke from the current dot to some end dot iff they
// are connected with the current dot and their two-way edges can be given directions so that every dot
// is left as often as it is entered, except the start (one more exit) and the end (one more entry).
// The end is forced by degree parity; for a start dot the directions are a small max-flow problem (each
// two-way copy turned round moves two units of imbalance along it).
//
// A winning stroke is then followed Fleury-style, keeping one such choice of directions up to date,
// and each move out of the current dot is judged on its own: a copy already directed along the move
// leaves the directions valid, so only connectivity can fail (a last copy whose removal cuts the dot
// off from the rest); a copy directed against it needs a directed path back from the dot to its far end
// to turn round, and such a path also keeps the two connected. Each test is one graph search, not a new
// max flow. The wrong turns met on the way are the moves that fail it.
#include "puzzle/level/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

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
    _remaining = 0;
    for (const auto& k : _classes) {
      _left.push_back(k.copies);
      _remaining += k.copies;
    }
  }

  // Can the remaining edges be drawn in one stroke from `dot`?
  bool Winnable(int dot) {
    if (_remaining == 0) return true;
    ++_states;
    return OneStrokeFrom(dot);
  }

  // Follows one winning stroke from `dot` (which must be winnable), counting wrong turns on the way.
  int WalkWinningStroke(int dot, std::vector<SolutionStep>* steps) {
    OneStrokeFrom(dot);
    TakeDirections();
    _mark.assign(static_cast<size_t>(_dotCount), 0);
    _markBack.assign(static_cast<size_t>(_dotCount), 0);
    _markRound = 0;
    _via.resize(static_cast<size_t>(_dotCount));
    _degree.assign(static_cast<size_t>(_dotCount), 0);
    for (size_t c = 0; c < _classes.size(); ++c) {
      _degree[static_cast<size_t>(_classes[c].a)] += _left[c];
      _degree[static_cast<size_t>(_classes[c].b)] += _left[c];
    }
    int wrongTurns = 0;
    std::vector<int> used(_classes.size(), 0);
    while (_remaining > 0) {
      int next = -1;
      const auto& moves = _adjacent[static_cast<size_t>(dot)];
      for (size_t i = 0; i < moves.size(); ++i) {
        if (_left[static_cast<size_t>(moves[i].edgeClass)] == 0) continue;
        ++_states;
        if (!MoveKeepsWinnable(dot, moves[i]))
          ++wrongTurns;
        else if (next < 0)
          next = static_cast<int>(i);
      }
      if (next < 0) break;  // not reached: a winnable position always has a winning move
      const Move move = moves[static_cast<size_t>(next)];
      const auto& k = _classes[static_cast<size_t>(move.edgeClass)];
      if (steps) {
        const int edgeIndex = k.edgeIndices[static_cast<size_t>(used[static_cast<size_t>(move.edgeClass)]++)];
        steps->push_back({edgeIndex, IndexOf(_level.edges[static_cast<size_t>(edgeIndex)].start) == dot});
      }
      MakeMove(dot, move);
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

  // Copies of class `c` directed from `from` in the current choice of directions.
  int DirectedFrom(int c, int from) const {
    const auto& k = _classes[static_cast<size_t>(c)];
    return from == k.a ? _forward[static_cast<size_t>(c)] : _left[static_cast<size_t>(c)] - _forward[static_cast<size_t>(c)];
  }
  // Turns one copy of two-way class `c` round so that it runs towards its dot `to`.
  void TurnTowards(int c, int to) { _forward[static_cast<size_t>(c)] += to == _classes[static_cast<size_t>(c)].b ? 1 : -1; }

  // Directions from the max flow just run by OneStrokeFrom: a two-way class keeps a -> b for the copies
  // the flow did not turn round; one-way copies run a -> b.
  void TakeDirections() {
    _forward = _left;
    for (size_t c = 0; c < _classes.size(); ++c)
      if (_classArc[c] >= 0) _forward[c] = _arcs[static_cast<size_t>(_classArc[c])].capacity;
  }

  // Whether the position after drawing `move` from `dot` can still be won, the current one being winnable.
  bool MoveKeepsWinnable(int dot, const Move& move) {
    const int c = move.edgeClass;
    if (DirectedFrom(c, dot) > 0)
      return _left[static_cast<size_t>(c)] > 1 || _degree[static_cast<size_t>(dot)] == 1 ||
             ConnectedWithout(dot, move.to, c);
    return HasTurnablePath(dot, move.to);
  }

  void MakeMove(int dot, const Move& move) {
    const int c = move.edgeClass;
    if (DirectedFrom(c, dot) == 0) {
      // Turn the copies along a path from `dot` back to the far end, then this copy runs dot -> far end.
      FindTurnablePath(dot, move.to);
      for (int v = move.to; v != dot; v = _via[static_cast<size_t>(v)].to)
        TurnTowards(_via[static_cast<size_t>(v)].edgeClass, _via[static_cast<size_t>(v)].to);
      TurnTowards(c, move.to);
    }
    if (dot == _classes[static_cast<size_t>(c)].a) --_forward[static_cast<size_t>(c)];
    --_left[static_cast<size_t>(c)];
    --_remaining;
    --_degree[static_cast<size_t>(dot)];
    --_degree[static_cast<size_t>(move.to)];
  }

  // Whether `from` and `to` stay joined by the remaining edges other than class `without`.
  bool ConnectedWithout(int from, int to, int without) {
    return Meet(from, to, [&](int, int c) { return c != without && _left[static_cast<size_t>(c)] > 0; });
  }

  // A copy of class `c` that a path turned round may use from `from`: two-way, directed from there.
  bool Turnable(int from, int c) const { return !_classes[static_cast<size_t>(c)].oneWay && DirectedFrom(c, from) > 0; }

  // Whether a path from `from` to `to` runs along turnable copies (turning it round moves one exit from
  // `from` to `to`), searched from both ends at once.
  bool HasTurnablePath(int from, int to) {
    return Meet(from, to, [&](int v, int c) { return Turnable(v, c); });
  }

  // The same path, kept in `_via` backwards from `to`.
  bool FindTurnablePath(int from, int to) {
    ++_markRound;
    _queue.assign(1, from);
    _mark[static_cast<size_t>(from)] = _markRound;
    for (size_t head = 0; head < _queue.size(); ++head) {
      const int v = _queue[head];
      for (const auto& m : _touching[static_cast<size_t>(v)]) {
        if (_mark[static_cast<size_t>(m.to)] == _markRound || !Turnable(v, m.edgeClass)) continue;
        _mark[static_cast<size_t>(m.to)] = _markRound;
        _via[static_cast<size_t>(m.to)] = {m.edgeClass, v};
        if (m.to == to) return true;
        _queue.push_back(m.to);
      }
    }
    return false;
  }

  // Breadth-first from both ends over the steps `usable(dot, class)` allows (a step from the dot along a
  // copy of the class), the far end's search walking them backwards; true when the two searches meet.
  // Each round grows the smaller frontier, so a cut-off side is exhausted after its own size.
  template <class Usable>
  bool Meet(int from, int to, Usable usable) {
    ++_markRound;
    _queue.assign(1, from);
    _queueBack.assign(1, to);
    _mark[static_cast<size_t>(from)] = _markRound;
    _markBack[static_cast<size_t>(to)] = _markRound;
    size_t head = 0, headBack = 0;
    while (head < _queue.size() && headBack < _queueBack.size()) {
      const bool forward = _queue.size() - head <= _queueBack.size() - headBack;
      const int v = forward ? _queue[head++] : _queueBack[headBack++];
      auto& mine = forward ? _mark : _markBack;
      const auto& theirs = forward ? _markBack : _mark;
      for (const auto& m : _touching[static_cast<size_t>(v)]) {
        const auto next = static_cast<size_t>(m.to);
        if (mine[next] == _markRound || !(forward ? usable(v, m.edgeClass) : usable(m.to, m.edgeClass))) continue;
        if (theirs[next] == _markRound) return true;
        mine[next] = _markRound;
        (forward ? _queue : _queueBack).push_back(m.to);
      }
    }
    return false;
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
    _classArc.assign(_classes.size(), -1);
    for (size_t c = 0; c < _classes.size(); ++c)
      if (_left[c] > 0 && !_classes[c].oneWay) {
        _classArc[c] = static_cast<int>(_arcs.size());
        addArc(_classes[c].a, _classes[c].b, _left[c]);
      }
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
  std::vector<int> _left;
  int _remaining = 0;
  long long _states = 0;
  std::vector<int> _degree, _balance, _reached, _stack, _flowHead, _seen;
  std::vector<Arc> _arcs;
  std::vector<int> _classArc;  // each two-way class's arc in the last max flow (-1: none)
  // The stroke being followed: copies of each class directed a -> b, and the graph searches' scratch.
  std::vector<int> _forward;
  std::vector<unsigned> _mark, _markBack;  // dots reached in the search of round `_markRound`
  unsigned _markRound = 0;
  std::vector<int> _queue, _queueBack;
  std::vector<Move> _via;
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
