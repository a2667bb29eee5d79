// Stroke model: dot lookup, the press / slide / lift rules, the drawing step, undo, won and stuck.
#include "puzzle/play/StrokeModel.h"

#include <algorithm>

#include "puzzle/board/GameConst.h"

namespace onestroke {

// Keeps which edges of a level are drawn and decides what each touch does to the stroke. Touch
// sorts out press, slide and lift and leaves the drawing to DrawTo, which picks an edge with
// EdgeBetween and commits it through Draw. _drawn holds one flag per edge; Draw and Undo change it
// together with _drawnCount, _history and _selected, and these must stay in step. Without a level,
// touches give an empty move.
StrokeModel::StrokeModel(std::shared_ptr<const LevelData> level, StrokeRules rules)
    : _level(std::move(level)), _rules(rules) {
  if (_level) _drawn.assign(_level->edges.size(), false);
}

const LevelVertices* StrokeModel::DotAt(Vec2 boardPoint) const {
  if (!_level) return nullptr;
  for (const LevelVertices& v : _level->vertices)
    if (Vec2::Distance(GameConst::LevelToBoard(v), boardPoint) <= _rules.touchReach) return &v;
  return nullptr;
}

const LevelVertices* StrokeModel::Dot(const std::string& id) const { return _level ? _level->FindVertex(id) : nullptr; }

// A locked edge joins its dots only from start to end: locked A to B accepts a move from A to B
// and refuses B to A.
bool StrokeModel::Joins(const LevelEdge& e, const std::string& from, const std::string& to) {
  if (e.start == from && e.end == to) return true;
  return !e.isLock && e.start == to && e.end == from;
}

// Parallel edges are searched from the highest index down for one in the wanted state; failing
// that, the highest joining index comes back, so the caller must still test Drawn. With copies 2
// and 5 and only 5 drawn, preferDrawn false gives 2 and true gives 5.
int StrokeModel::EdgeBetween(const std::string& from, const std::string& to, bool preferDrawn) const {
  if (!_level || from == to) return -1;
  int last = -1;
  for (int i = static_cast<int>(_level->edges.size()) - 1; i >= 0; --i) {
    if (!Joins(_level->edges[static_cast<size_t>(i)], from, to)) continue;
    if (last < 0) last = i;
    if (_drawn[static_cast<size_t>(i)] == preferDrawn) return i;
  }
  return last;
}

StrokeRefusal StrokeModel::RefusalTo(const LevelVertices& dot) const {
  const int e = _selected ? EdgeBetween(_selected->id, dot.id, false) : -1;
  if (e >= 0) return Drawn(e) ? StrokeRefusal::AllCopiesDrawn : StrokeRefusal::None;
  const bool againstArrow = _selected && std::any_of(_level->edges.begin(), _level->edges.end(), [&](const LevelEdge& x) {
    return x.isLock && x.start == dot.id && x.end == _selected->id;
  });
  return againstArrow ? StrokeRefusal::AgainstArrow : StrokeRefusal::NoLine;
}

bool StrokeModel::CanLeave(const std::string& id) const {
  for (size_t i = 0; i < _drawn.size(); ++i) {
    if (_drawn[i]) continue;
    const LevelEdge& e = _level->edges[i];
    if (e.start == id || (!e.isLock && e.end == id)) return true;
  }
  return false;
}

bool StrokeModel::StrokeUnderWay() const { return _selected && (AnyDrawn() || !_rules.firstLineDragged); }

// A won level has no undrawn edge to leave by either, so _won has to be ruled out here.
bool StrokeModel::Stuck() const { return !_won && _selected && AnyDrawn() && !CanLeave(_selected->id); }

StrokeMove StrokeModel::Draw(int edge, const LevelVertices& dot) {
  // The step takes its start from _selected, so it must be stored before _selected moves on.
  _history.push_back({_selected ? _selected->id : dot.id, dot.id});
  _drawn[static_cast<size_t>(edge)] = true;
  ++_drawnCount;
  _selected = &dot;
  _won = _drawnCount == static_cast<int>(_drawn.size());
  StrokeMove move{StrokeOutcome::Drew, StrokeRefusal::None, edge, &dot};
  move.won = _won;
  // Stuck reads _won, _selected and the flags, so it has to come after their update.
  move.stuck = Stuck();
  return move;
}

StrokeMove StrokeModel::DrawTo(const LevelVertices* dot) {
  if (!_level || _won || !_selected || !dot) return {};
  // Dots are compared by address, so the pointer must point into this level's own vertices.
  if (dot == _selected) return {StrokeOutcome::AtEnd, StrokeRefusal::None, -1, dot};
  const int e = EdgeBetween(_selected->id, dot->id, false);
  if (e >= 0 && !Drawn(e)) return Draw(e, *dot);
  return {StrokeOutcome::Refused, RefusalTo(*dot), -1, dot};
}

StrokeMove StrokeModel::Touch(StrokeTouch phase, const LevelVertices* dot) {
  if (!_level || _won) return {};
  if (phase != StrokeTouch::Press && !_selected) return {};
  if (!dot) return {StrokeOutcome::Missed};
  switch (phase) {
    case StrokeTouch::Press: {
      if (!StrokeUnderWay()) break;
      StrokeMove move = DrawTo(dot);
      // Before the first line a dot no line reaches becomes the new start instead.
      if (move.outcome != StrokeOutcome::Refused || AnyDrawn()) return move;
      break;
    }
    case StrokeTouch::Slide:
      return DrawTo(dot);
    case StrokeTouch::Lift:
      // Under firstLineDragged a lift before any line drops the start dot, and the next press
      // selects afresh.
      if (_rules.firstLineDragged && !AnyDrawn()) {
        StrokeMove move{StrokeOutcome::Released, dot != _selected ? RefusalTo(*dot) : StrokeRefusal::None, -1, dot};
        _selected = nullptr;
        return move;
      }
      return DrawTo(dot);
  }
  _selected = dot;
  return {StrokeOutcome::Selected, StrokeRefusal::None, -1, dot};
}

void StrokeModel::Select(const LevelVertices* dot) { _selected = dot; }

StrokeMove StrokeModel::Undo() {
  if (!CanUndo()) return {};
  const Step last = _history.back();
  // A step holds dot ids, not an edge index, so the edge is looked up again, preferring a drawn
  // copy.
  const int e = EdgeBetween(last.from, last.to, true);
  if (e < 0) return {};
  if (Drawn(e)) {
    _drawn[static_cast<size_t>(e)] = false;
    --_drawnCount;
  }
  _selected = Dot(last.from);
  _history.pop_back();
  return {StrokeOutcome::Undone, StrokeRefusal::None, e, _selected};
}

void StrokeModel::Clear() {
  std::fill(_drawn.begin(), _drawn.end(), false);
  _drawnCount = 0;
  _history.clear();
  _selected = nullptr;
  _won = false;
}

std::vector<std::string> StrokeModel::History() const {
  std::vector<std::string> ids;
  for (const Step& s : _history) {
    ids.push_back(s.from);
    ids.push_back(s.to);
  }
  return ids;
}

// Counts the undrawn edges that can be taken from this edge's start to its end, itself included;
// an unlocked copy stored the other way round counts too.
int StrokeModel::CopiesLeft(int edge) const {
  const LevelEdge& e = _level->edges[static_cast<size_t>(edge)];
  int left = 0;
  for (size_t i = 0; i < _drawn.size(); ++i)
    if (!_drawn[i] && Joins(_level->edges[i], e.start, e.end)) ++left;
  return left;
}

}  // namespace onestroke
