// The rule of play on its own: one level's stroke, touch by touch. It knows which dot a board point
// touches, what a press, a slide or a lift on a dot does (select, draw which edge, refuse and why), the
// stroke history, undo, the copies left per edge, won and stuck. No entities, no saved values, no
// drawing: the play field shows what it answers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "puzzle/level/LevelData.h"

namespace onestroke {

// What a board plays by.
struct StrokeRules {
  float touchReach = 0.31f;     // board units around a dot that touch it
  bool firstLineDragged = true;  // a lift before the first line drops the start
  bool undoAllowed = true;
  bool restartWhenStuck = false;  // a stroke that cannot go on starts the level again (the play field waits)
};

enum class StrokeTouch { Press, Slide, Lift };

enum class StrokeOutcome {
  Ignored,   // no level, the level is won, or a slide or lift with no dot selected
  Missed,    // no dot under the finger
  Selected,  // the dot became the stroke's start
  Drew,      // the line `edge` was drawn, to `dot`
  AtEnd,     // the dot the stroke goes on from was touched again
  Refused,   // no line can be drawn to the dot: see `refusal`
  Released,  // a lift before the first line dropped the start
  Undone,    // the line `edge` was taken back; the stroke goes on from `dot`
};

enum class StrokeRefusal {
  None,
  NoLine,          // no line joins the two dots
  AgainstArrow,    // only a one-way line joins them, pointing the other way
  AllCopiesDrawn,  // every copy of the line is drawn already
};

struct StrokeMove {
  StrokeOutcome outcome = StrokeOutcome::Ignored;
  StrokeRefusal refusal = StrokeRefusal::None;
  int edge = -1;                        // the edge drawn (an index into the level's edges)
  const LevelVertices* dot = nullptr;   // the dot touched
  bool won = false;                     // this move drew the last line
  bool stuck = false;                   // this move left the stroke with nowhere to go and lines left

  bool operator==(const StrokeMove&) const = default;
};

class StrokeModel {
 public:
  StrokeModel() = default;
  StrokeModel(std::shared_ptr<const LevelData> level, StrokeRules rules);

  const LevelData* Level() const { return _level.get(); }
  const StrokeRules& Rules() const { return _rules; }

  // The first dot of the level, in file order, within reach of a board point; none if there is none.
  const LevelVertices* DotAt(Vec2 boardPoint) const;
  // The dot with this id, or none.
  const LevelVertices* Dot(const std::string& id) const;

  // A finger pressed, slid or lifted on `dot` (none: off every dot).
  StrokeMove Touch(StrokeTouch phase, const LevelVertices* dot);
  // Makes `dot` the selected dot, as the hints and auto-play place the stroke; nothing else changes.
  void Select(const LevelVertices* dot);
  // Draws from the selected dot to `dot` if an undrawn line joins them; otherwise refuses and changes nothing.
  StrokeMove DrawTo(const LevelVertices* dot);
  // Takes the last line back; the stroke goes on from its start. Nothing without a line or undo.
  StrokeMove Undo();
  bool CanUndo() const { return _rules.undoAllowed && !_history.empty(); }
  // Erases the stroke: every line undrawn, no selection, the history empty, not won.
  void Clear();

  const LevelVertices* Selected() const { return _selected; }
  // Per line drawn, its two dot ids in drawing order (from, to).
  std::vector<std::string> History() const;
  int LinesDrawn() const { return _drawnCount; }
  bool Drawn(int edge) const { return _drawn[static_cast<size_t>(edge)]; }
  bool AnyDrawn() const { return _drawnCount > 0; }
  // Copies of the edge's line (its dot pair, in a direction it may be drawn) still to draw.
  int CopiesLeft(int edge) const;
  // Every line drawn; stays set until the level is cleared or opened again (undo does not clear it).
  bool Won() const { return _won; }
  // Lines are left but none can be drawn from the stroke's end.
  bool Stuck() const;
  // A stroke goes on from the selected dot: a line is drawn, or the first needs no drag.
  bool StrokeUnderWay() const;

 private:
  // The edge a stroke from `from` to `to` uses: the last undrawn match, else the last match; -1 if
  // none matches (equal ids match nothing). `preferDrawn` looks for the last drawn match first.
  int EdgeBetween(const std::string& from, const std::string& to, bool preferDrawn) const;
  static bool Joins(const LevelEdge& e, const std::string& from, const std::string& to);
  StrokeRefusal RefusalTo(const LevelVertices& dot) const;
  StrokeMove Draw(int edge, const LevelVertices& dot);
  bool CanLeave(const std::string& id) const;

  std::shared_ptr<const LevelData> _level;
  StrokeRules _rules;
  std::vector<bool> _drawn;  // per edge
  int _drawnCount = 0;
  struct Step {
    std::string from, to;
  };
  std::vector<Step> _history;
  const LevelVertices* _selected = nullptr;
  bool _won = false;
};

}  // namespace onestroke
