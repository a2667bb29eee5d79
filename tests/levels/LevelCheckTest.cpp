// The validator and the solver on small levels.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "puzzle/level/ContentPacks.h"
#include "puzzle/level/LevelFile.h"
#include "puzzle/level/LevelSolver.h"
#include "puzzle/level/LevelValidator.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// A level from "from>to" edges ("!" marks one-way, "*n" a repeat count) over a fixed set of dots.
LevelData Level(const std::vector<std::string>& edges, std::vector<LevelVertices> dots = {}) {
  // Dot ids are single letters because the text is read by position: "a>b!*2" gives start a, end
  // b, one-way, repeat 2.
  LevelData level;
  // The default dots are at least 260 apart, well above the validator's minimum distances, so a
  // case that uses them fails only for the reason it tests.
  level.vertices = dots.empty() ? std::vector<LevelVertices>{{"a", 0, 0}, {"b", 260, 0}, {"c", 260, 260}, {"d", 0, 260}, {"e", 130, 520}}
                                : std::move(dots);
  // The maxima start at 0 and no minimum is taken, so the stated size equals the span of the dots
  // only if the smallest x and y are 0.
  int maxX = 0, maxY = 0;
  for (const auto& v : level.vertices) maxX = std::max(maxX, v.x), maxY = std::max(maxY, v.y);
  // Height comes before width in this structure.
  level.graph = {maxY, maxX, 0, 0};
  for (const auto& text : edges) {
    LevelEdge e;
    // Ids count from 1 in list order.
    e.id = static_cast<int>(level.edges.size()) + 1;
    e.start = text.substr(0, 1);
    e.end = text.substr(2, 1);
    e.isLock = text.find('!') != std::string::npos;
    if (auto star = text.find('*'); star != std::string::npos) e.repeat = std::stoi(text.substr(star + 1));
    level.edges.push_back(e);
  }
  return level;
}

// One match is enough, so a broken level may have further problems without failing its case.
bool HasProblem(const std::vector<std::string>& problems, const std::string& fragment) {
  for (const auto& p : problems)
    if (p.find(fragment) != std::string::npos) return true;
  return false;
}

TEST(CheckLevel, FindsEachKindOfProblem) {
  // Limits are tested on both sides: 109 and 110 between dots, 129 and 130 for a one-way edge, and
  // a dot 30 or 45 away from an edge. An edge drawn n times is listed n times, each copy carrying
  // n, in either direction unless it is one-way. A dot on the line but beyond the edge's end does
  // not count as crossed.
  const struct {
    LevelData level;
    const char* problem;  // nullptr: sound
  } cases[] = {
      {Level({"a>b", "b>c", "c>d", "d>a", "a>c", "c>e", "e>d"}), nullptr},
      {Level({"a>b", "c>d"}), "the file order is not one stroke"},
      {Level({"a>b*2", "b>a*2", "a>d"}), nullptr},
      {Level({"a>b*2", "b>a", "a>d"}), "listed 2 times but its copies carry repeat 1/2"},
      {Level({"a>b*3", "b>a*3"}), "listed 2 times but its copies carry repeat 3"},
      {Level({"a>b!*2", "b>c", "c>b", "b>a!*2"}), "disagree on the one-way direction"},
      {Level({"a>b!*2", "b>a*2"}), "disagree on the one-way direction"},
      {Level({"a>a"}), "joins dot a to itself"},
      {Level({"a>b"}, {{"a", 0, 0}, {"b", 80, 0}}), "dots a and b are 80 apart"},
      {Level({"a>b"}, {{"a", 0, 0}, {"b", 109, 0}}), "dots a and b are 109 apart, closer than 110"},
      {Level({"a>b"}, {{"a", 0, 0}, {"b", 110, 0}}), nullptr},
      {Level({"a>b!"}, {{"a", 0, 0}, {"b", 129, 0}}), "one-way edge a-b is 129 long, shorter than 130"},
      {Level({"a>b*2", "b>a*2"}, {{"a", 0, 0}, {"b", 120, 0}}), "repeated edge a-b is 120 long"},
      {Level({"a>b!", "b>c*2", "c>b*2"}, {{"a", 0, 0}, {"b", 130, 0}, {"c", 130, 130}}), nullptr},
      {Level({"a>b"}, {{"a", 0, 0}, {"b", 390, 0}, {"c", 195, 30}}), "edge a-b passes through dot c"},
      {Level({"a>b"}, {{"a", 0, 0}, {"b", 390, 0}, {"c", 195, 45}}), nullptr},
      {Level({"a>b"}, {{"a", 0, 0}, {"b", 390, 0}, {"c", 500, 0}}), nullptr},
      {Level({}), "no edges"},
  };
  for (const auto& c : cases) {
    const auto problems = CheckLevel(c.level);
    if (c.problem) {
      EXPECT_TRUE(HasProblem(problems, c.problem)) << c.problem;
    } else {
      // The message is built only when the check fails, so front() is never called on an empty
      // list.
      EXPECT_TRUE(problems.empty()) << problems.front();
    }
  }
  // The third dot reuses the id a.
  auto level = Level({"a>b"}, {{"a", 0, 0}, {"b", 130, 0}, {"a", 0, 130}});
  EXPECT_TRUE(HasProblem(CheckLevel(level), "dot id \"a\" is used twice"));
  level = Level({"a>b"}, {{"a", 0, 0}, {"b", 130, 0}});
  // Only the width is made wrong, 100 against a span of 130; the message prints width first
  // although the structure holds height first.
  level.graph.width = 100;
  EXPECT_TRUE(HasProblem(CheckLevel(level), "\"hinh\" is 100x0 (width x height) but the dots span 130x0"));
}

// Draws `result.solution` under the game's rules: every copy once, one-way copies forwards, one stroke.
void ExpectValidStroke(const LevelData& level, const SolveResult& result) {
  // Equal sizes here and the unique indices below together prove that every copy is drawn exactly
  // once.
  ASSERT_EQ(result.solution.size(), level.edges.size());
  std::set<int> used;
  // Empty until the first step, so the stroke may begin at whichever dot the solver chose.
  std::string at;
  for (const auto& step : result.solution) {
    const auto& e = level.edges[static_cast<size_t>(step.edgeIndex)];
    EXPECT_TRUE(used.insert(step.edgeIndex).second);
    EXPECT_TRUE(step.forward || !e.isLock);
    // A backward step swaps the ends; each step must leave from the dot where the one before it
    // arrived.
    const std::string& from = step.forward ? e.start : e.end;
    if (!at.empty()) {
      EXPECT_EQ(from, at);
    }
    at = step.forward ? e.end : e.start;
  }
}

TEST(SolveLevel, FindsTheStartDotsUnderTheGameRules) {
  // Start dots are compared in order, and the expected lists follow the order of the dots in the
  // level. In an open figure the starts are the two dots with an odd number of edges: in a-b-c
  // these are a and c, and making a>b one-way leaves only a.
  const struct {
    LevelData level;
    std::vector<std::string> starts;  // empty: unsolvable
  } cases[] = {
      {Level({"a>b", "b>c"}), {"a", "c"}},
      {Level({"a>b!", "b>c"}), {"a"}},
      {Level({"a>b", "b>c", "c>a"}), {"a", "b", "c"}},
      {Level({"a>b", "b>c", "c>a!"}), {"a", "b", "c"}},
      {Level({"a>b!", "c>b!"}), {}},                                     // both arrows point into b
      {Level({"a>b", "a>c", "a>d", "b>c", "c>d", "d>b"}), {}},           // four odd dots
      {Level({"a>b*2", "b>a*2"}), {"a", "b"}},
      {Level({"a>b!*2", "a>b!*2"}), {}},                                 // twice a -> b with no way back
      {Level({"b>a", "a>d", "d>c", "c>b", "b>d", "d>e", "e>c"}), {"b", "c"}},
      // File order ignored: a solvable figure listed in a broken order.
      {Level({"c>d", "a>b", "b>c"}), {"a", "d"}},
      // The play field can never draw a dot to itself, nor win a level with nothing to draw.
      {Level({"a>a"}), {}},
      {Level({"a>b", "b>b", "b>c"}), {}},
      {Level({}, {{"a", 0, 0}}), {}},
  };
  for (const auto& c : cases) {
    const auto result = SolveLevel(c.level);
    EXPECT_EQ(result.startDots, c.starts) << WriteLevelJson(c.level);
    // The flag must agree with the list: solvable exactly when there is a start dot.
    EXPECT_EQ(result.solvable, !c.starts.empty());
    if (result.solvable) ExpectValidStroke(c.level, result);
  }
}

TEST(SolveLevel, CountsWrongTurnsAlongTheWay) {
  // A triangle with a tail: from c, taking the tail first strands the triangle; from d nothing goes wrong.
  const auto flag = SolveLevel(Level({"d>c", "c>a", "a>b", "b>c"}));
  EXPECT_EQ(flag.startDots, (std::vector<std::string>{"c", "d"}));
  EXPECT_EQ(flag.deadEnds, 0.5);
  const auto house = SolveLevel(Level({"b>a", "a>d", "d>c", "c>b", "b>d", "d>e", "e>c"}));
  EXPECT_EQ(house.deadEnds, 0.0);
  // Two triangles joined at a, an arrow in each: no line cuts the figure, the arrows alone make the
  // wrong turns (a move whose line must first be turned round the other way).
  const LevelData bowtie = Level({"a>b", "b>c", "c>a!", "a>d", "d>e!", "e>a"});
  const auto arrows = SolveLevel(bowtie);
  EXPECT_EQ(arrows.startDots, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_DOUBLE_EQ(arrows.deadEnds, 2.2);
  ExpectValidStroke(bowtie, arrows);
}

TEST(ValidatePackFolder, MatchesTheLevelListAgainstTheFiles) {
  test::TempDir dir;
  const auto level = WriteLevelJson(Level({"a>b", "b>c"}));
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the folder is checked.
  std::ofstream(dir / "1.json") << level;
  std::ofstream(dir / "2.json") << level;
  std::ofstream(dir / "stray.json") << level;
  std::ofstream(dir / kPackFile) << R"({"originalId":"p","name":{"English":"P"},"levelFiles":["1.json","2.json"]})";
  // The pack's files give the ids p_1 and p_2, so this list is wrong in its length and in its
  // second entry.
  std::ofstream(dir / kLevelListFile) << "p_1,p_3,p_4";
  std::vector<std::string> texts;
  for (const auto& f : ValidatePackFolder(dir.path())) texts.push_back(f.Text());
  const std::string list = (dir / kLevelListFile).string();
  EXPECT_NE(std::find(texts.begin(), texts.end(), list + ": the level list has 3 entries but the pack has 2 level files"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), list + ": entry 2 is \"p_3\" but level file 2.json gives the id \"p_2\""), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), (dir / "stray.json").string() + ": not a level file of the pack (missing from pack.json)"), texts.end());
  // Exactly three findings: the surplus p_4 is covered by the message about the count and not
  // reported again.
  EXPECT_EQ(texts.size(), 3u);
}

TEST(ReadPackFolder, RefusesFileNamesOutsideThePack) {
  test::TempDir dir;
  // The name is refused for its form: the message speaks of a bad file name, not of a missing
  // file.
  std::ofstream(dir / kPackFile) << R"({"originalId":"p","levelFiles":["../secret.json"]})";
  std::ofstream(dir / kLevelListFile) << "p_1";
  const auto read = ReadPackFolder(dir.path());
  EXPECT_FALSE(read.pack);
  EXPECT_NE(read.error.find("bad file name \"../secret.json\""), std::string::npos);
}

}  // namespace
}  // namespace onestroke
