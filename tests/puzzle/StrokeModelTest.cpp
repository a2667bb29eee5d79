// The stroke model on small levels, touch by touch, and every shipped level's solution replayed through it.
#include <gtest/gtest.h>

#include "puzzle/level/ContentPacks.h"
#include "puzzle/level/LevelDataObject.h"
#include "puzzle/level/LevelSolver.h"
#include "puzzle/play/StrokeModel.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// A level from "from>to" edges ("!" one-way, "*n" repeat) over dots a..e, each one board unit apart on x.
std::shared_ptr<LevelData> Level(const std::vector<std::string>& edges) {
  auto level = std::make_shared<LevelData>();
  // The five dots are made whatever the edges name, at x 0, 130, 260, 390 and 520. Dots without a
  // line do not stand in the way of a win: the level "a>b" is won after one line.
  for (char c = 'a'; c <= 'e'; ++c) level->vertices.push_back({std::string(1, c), (c - 'a') * 130, 0});
  for (const auto& text : edges) {
    LevelEdge e;
    // The dots are read from fixed places, character 0 and character 2, so an id is one letter and
    // the separator one character.
    e.start = text.substr(0, 1);
    e.end = text.substr(2, 1);
    e.isLock = text.find('!') != std::string::npos;
    // stoi stops at the first character that is no digit, so "a>b*2" gives 2. Without a star the
    // edge keeps its default repeat.
    if (auto star = text.find('*'); star != std::string::npos) e.repeat = std::stoi(text.substr(star + 1));
    level->edges.push_back(e);
  }
  return level;
}

std::string Describe(const StrokeMove& m) {
  // Indexed by the enum's number, so the words must stand in the order of the StrokeOutcome
  // enumerators; kRefusals likewise follows its own enum. A value added to either needs its word
  // here, or the index shifts or runs past the end.
  static const char* const kOutcomes[] = {"ignored", "missed", "selected", "drew", "at-end", "refused", "released", "undone"};
  static const char* const kRefusals[] = {"", " no-line", " against-arrow", " all-drawn"};
  std::string text = kOutcomes[static_cast<int>(m.outcome)];
  // A negative edge means that no line was drawn or undone, so refusals print without a number, as
  // in "refused b against-arrow".
  if (m.edge >= 0) text += " " + std::to_string(m.edge);
  if (m.dot && m.outcome != StrokeOutcome::Missed && m.outcome != StrokeOutcome::Ignored) text += " " + m.dot->id;
  text += kRefusals[static_cast<int>(m.refusal)];
  if (m.won) text += " won";
  if (m.stuck) text += " stuck";
  return text;
}

// Plays steps such as "Pa" (press on a), "Sb" (slide onto b), "Lc" (lift on c), "P-" (press off every
// dot), "U" (undo), returning each move's description.
std::vector<std::string> Play(StrokeModel& model, const std::vector<std::string>& steps) {
  std::vector<std::string> out;
  for (const std::string& s : steps) {
    if (s == "U") {
      out.push_back(Describe(model.Undo()));
      continue;
    }
    // Whatever is not P or S counts as a lift, so a mistyped letter plays as one instead of
    // failing.
    const StrokeTouch phase = s[0] == 'P' ? StrokeTouch::Press : s[0] == 'S' ? StrokeTouch::Slide : StrokeTouch::Lift;
    // Level makes dots a to e, so "-" names none of them; that is how "P-" and "S-" become touches
    // beside the board.
    out.push_back(Describe(model.Touch(phase, model.Dot(s.substr(1)))));
  }
  return out;
}

using Lines = std::vector<std::string>;

TEST(StrokeModel, AnswersEachTouchUnderTheRules) {
  const struct {
    const char* label;
    Lines edges;
    Lines steps;
    Lines moves;
  } cases[] = {
      {"a slide draws the first line, later lines by tap or slide; the last wins",
       {"a>b", "b>c", "c>a"},
       {"Pa", "Sb", "Lb", "Pc", "Sa"},
       {"selected a", "drew 0 b", "at-end b", "drew 1 c", "drew 2 a won"}},
      {"a tap before the first line only selects; the lift drops the start",
       {"a>b", "b>c"},
       {"Pa", "La", "Pb", "Pa", "La"},
       {"selected a", "released a", "selected b", "selected a", "released a"}},
      {"after the first line a dot no line reaches is refused and the stroke stays",
       {"a>b", "b>c", "c>d"},
       {"Pa", "Sb", "Pd", "Sd", "Ld", "Pb"},
       {"selected a", "drew 0 b", "refused d no-line", "refused d no-line", "refused d no-line", "at-end b"}},
      {"a one-way line only the arrow's way; the refusal says so, also on a lift that drops the start",
       {"b>a!", "b>c"},
       {"Pa", "Sb", "Lb", "Pb", "Sa"},
       {"selected a", "refused b against-arrow", "released b against-arrow", "selected b", "drew 0 a stuck"}},
      {"a line drawn as often as it is listed, then refused as all drawn",
       {"a>b*2", "b>a*2", "a>c"},
       {"Pa", "Sb", "Sa", "Sb"},
       {"selected a", "drew 1 b", "drew 0 a", "refused b all-drawn"}},
      {"undo takes the last line back and the stroke goes on from its start",
       {"a>b", "b>c", "c>d"},
       {"Pa", "Sb", "Sc", "U", "U", "U", "Sb"},
       {"selected a", "drew 0 b", "drew 1 c", "undone 1 b", "undone 0 a", "ignored", "drew 0 b"}},
      {"a touch off every dot is missed; the won level ignores touches",
       {"a>b"},
       {"P-", "Pa", "S-", "Sb", "Pa", "La"},
       {"missed", "selected a", "missed", "drew 0 b won", "ignored", "ignored"}},
      {"slides and lifts need a selected dot",
       {"a>b"},
       {"Sb", "Lb", "U"},
       {"ignored", "ignored", "ignored"}},
  };
  for (const auto& c : cases) {
    // A new model for each row, so no stroke or win carries over into the next.
    StrokeModel model(Level(c.edges), StrokeRules{});
    EXPECT_EQ(Play(model, c.steps), c.moves) << c.label;
  }
}

TEST(StrokeModel, KeepsTheHistoryCopiesLeftAndTheWinThroughUndo) {
  // Entries 0, 1 and 2 together are one line between a and b that must be drawn three times; each
  // entry stands for one copy and repeats the total. Drawing takes the free entry listed last, so
  // the first two lines use 2 and then 1.
  StrokeModel model(Level({"a>b*3", "b>a*3", "a>b*3", "b>c"}), StrokeRules{});
  EXPECT_EQ(Play(model, {"Pa", "Sb", "Sa"}), (Lines{"selected a", "drew 2 b", "drew 1 a"}));
  // Two dots per drawn line, its start and its end, so b appears twice where the second line
  // begins.
  EXPECT_EQ(model.History(), (Lines{"a", "b", "b", "a"}));
  // Three copies less the two drawn.
  EXPECT_EQ(model.CopiesLeft(0), 1);
  EXPECT_EQ(model.CopiesLeft(3), 1);
  // Undo takes the last drawn copy in board order, whichever was drawn last.
  EXPECT_EQ(Describe(model.Undo()), "undone 2 b");
  EXPECT_EQ(model.History(), (Lines{"a", "b"}));
  // Entry 1 is itself the one still drawn, yet the answer is 2: the count belongs to the pair of
  // dots, not to the entry asked about.
  EXPECT_EQ(model.CopiesLeft(1), 2);

  // Entry 1 is still drawn and 2 is free again, so 2 goes first, then 0. Entry 3 is the fourth and
  // last line and wins.
  EXPECT_EQ(Play(model, {"Sa", "Sb", "Sc"}), (Lines{"drew 2 a", "drew 0 b", "drew 3 c won"}));
  EXPECT_TRUE(model.Won());
  model.Undo();  // undo during the win sequence: the line goes back, the win stays
  EXPECT_TRUE(model.Won());
  EXPECT_EQ(model.LinesDrawn(), 3);
  // Unlike Undo, Clear also takes back the win and the selection.
  model.Clear();
  EXPECT_FALSE(model.Won());
  EXPECT_FALSE(model.AnyDrawn());
  EXPECT_EQ(model.Selected(), nullptr);
}

TEST(StrokeModel, ReportsAStrokeThatCannotGoOn) {
  // From b the stroke can end at c or at d, but neither leads back, so the other line stays
  // undrawn. Undo returns to b, where both are open again.
  StrokeModel model(Level({"a>b", "b>c", "b>d"}), StrokeRules{});
  EXPECT_EQ(Play(model, {"Pa", "Sb", "Sc"}), (Lines{"selected a", "drew 0 b", "drew 1 c stuck"}));
  EXPECT_TRUE(model.Stuck());
  model.Undo();
  EXPECT_FALSE(model.Stuck());
}

TEST(StrokeModel, RulesChangeReachTapsAndUndo) {
  StrokeRules tutorial;
  tutorial.touchReach = 0.3f;
  tutorial.undoAllowed = false;
  StrokeModel guided(Level({"a>b", "b>c"}), tutorial);
  // 0.305 board units from dot a: inside the board's reach (0.31), outside the tutorial's.
  EXPECT_EQ(guided.DotAt({0.305f, 0}), nullptr);
  // A touch exactly at the reach still finds the dot.
  EXPECT_EQ(guided.DotAt({0.3f, 0}), guided.Dot("a"));
  Play(guided, {"Pa", "Sb"});
  // A line has just been drawn, so it is the rule that forbids the undo and not an empty stroke.
  EXPECT_FALSE(guided.CanUndo());
  EXPECT_EQ(Describe(guided.Undo()), "ignored");

  StrokeRules taps;
  taps.firstLineDragged = false;
  StrokeModel tapped(Level({"a>b", "b>c"}), taps);
  EXPECT_EQ(Play(tapped, {"Pa", "La", "Pc", "Pb", "Pa"}),
            (Lines{"selected a", "at-end a", "selected c", "drew 1 b", "drew 0 a won"}));
}

TEST(StrokeModel, HintsAndAutoPlaySelectAndDraw) {
  StrokeModel model(Level({"a>b", "c>b!"}), StrokeRules{});
  EXPECT_EQ(Describe(model.DrawTo(model.Dot("b"))), "ignored");  // nothing selected
  model.Select(model.Dot("c"));
  EXPECT_EQ(Describe(model.DrawTo(model.Dot("b"))), "drew 1 b");
  EXPECT_EQ(Describe(model.DrawTo(model.Dot("c"))), "refused c against-arrow");
  EXPECT_EQ(Describe(model.DrawTo(model.Dot("a"))), "drew 0 a won");
  // Pairs follow the direction drawn, not the one listed: "a>b" was drawn from b and so stands as
  // b, a.
  EXPECT_EQ(model.History(), (Lines{"c", "b", "b", "a"}));
}

// Every solution the solver finds on the shipped packs is a stroke the game accepts, line by line.
TEST(StrokeModel, PlaysTheSolverSolutionOfEveryShippedLevel) {
  const auto content = LoadContentPacks(test::ContentDir());
  // A copy of the list, so the daily and tutorial packs can be appended without changing the
  // loaded content.
  std::vector<std::shared_ptr<LevelDataObject>> packs = content.normal.Packs();
  for (const auto& pack : content.daily.Packs()) packs.push_back(pack);
  if (content.tutorial) packs.push_back(content.tutorial);
  int levels = 0;
  for (const auto& pack : packs) {
    for (const auto& level : pack->GetAllLevelData()) {
      ++levels;
      const SolveResult solved = SolveLevel(*level);
      // Stops the test here on failure, because front() below needs a solution with at least one
      // step.
      ASSERT_TRUE(solved.solvable) << level->GetId();
      StrokeModel model(level, StrokeRules{});
      const LevelEdge& first = level->edges[static_cast<size_t>(solved.solution.front().edgeIndex)];
      // A step that is not forward runs from the edge's end to its start, so the stroke must then
      // begin on the end dot.
      const std::string& start = solved.solution.front().forward ? first.start : first.end;
      ASSERT_EQ(model.Touch(StrokeTouch::Press, model.Dot(start)).outcome, StrokeOutcome::Selected) << level->GetId();
      for (const SolutionStep& step : solved.solution) {
        const LevelEdge& e = level->edges[static_cast<size_t>(step.edgeIndex)];
        const StrokeMove move = model.Touch(StrokeTouch::Slide, model.Dot(step.forward ? e.end : e.start));
        // Checks that a line was drawn, not which entry: among several copies the model makes its
        // own choice, which may differ from the solver's.
        ASSERT_EQ(move.outcome, StrokeOutcome::Drew) << level->GetId() << " edge " << step.edgeIndex;
        ASSERT_FALSE(move.stuck) << level->GetId();
      }
      EXPECT_TRUE(model.Won()) << level->GetId();
    }
  }
  // Without a lower bound the test would also pass if no pack had been loaded and the loops never
  // ran.
  EXPECT_GE(levels, 1500);
}

}  // namespace
}  // namespace onestroke
