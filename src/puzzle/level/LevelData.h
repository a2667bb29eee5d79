// One level in memory: its dots, its edges in solution order, the figure's size and centre, hint segments.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace onestroke {

// Size of the figure (level units) and its centre, computed on load.
struct LevelGraph {
  int height = 0;
  int width = 0;
  float centerX = 0;
  float centerY = 0;
};

// One edge of a level file. An edge whose dot pair needs n strokes is listed n times, each with repeat n.
struct LevelEdge {
  int id = 0;
  std::string start;  // dot the stroke over this edge starts from
  std::string end;    // dot it ends at
  bool isLock = false;  // one-way: only start -> end counts
  int repeat = 1;       // strokes needed on this dot pair in total
  int startDotThemeIndex = 0;  // picture index of the start dot's theme picture, set when the board is built
  int endDotThemeIndex = 0;    // the same for the end dot
};

// One dot; level units (the board puts a dot at x / 130, y / 130).
struct LevelVertices {
  std::string id;
  int x = 0;
  int y = 0;
};

// One entry of a pack's level list.
struct LevelInfo {
  std::string id;
};

// A [first, last] range of indices into LevelData::edges; empty when first > last.
using HintSegment = std::pair<int, int>;

inline constexpr int kHintStepCount = 3;

class LevelData {
 public:
  std::vector<LevelEdge> edges;           // file order, which is also the solution
  std::vector<LevelVertices> vertices;    // file order; touch tests scan them in this order
  LevelGraph graph;
  std::string id;                         // pack id + "_" + level file name
  std::string packIdOfLevel;
  std::map<int, bool> TimeUseHintDictionary;               // hint step -> used on this level
  std::map<int, HintSegment> HintStartEndVertDictionary;   // hint step -> its segment of edges

  const std::string& GetId() const { return id; }
  // centre = smallest coordinate + size / 2 (integer division), per axis.
  void calculateCenterGraph();
  // Splits the solution into the three hint segments and marks every step unused.
  void ResetUseHintTime();
  void SetUsedHintTime(int time);
  bool isUsedHintTime(int time) const;
  // The segment of hint step `time`; may be empty or reach past the last edge (callers clip it).
  HintSegment startEndOfHintTimeUse(int time) const;
  // The dot with this id, or nullptr. Hashed: the index is built on first use and again whenever
  // `vertices` changed since.
  const LevelVertices* FindVertex(const std::string& vertexId) const;

 private:
  mutable std::unordered_map<std::string, size_t> _vertexIndex;  // id -> position in `vertices`
  mutable const LevelVertices* _indexedVertices = nullptr;       // `vertices` as it was indexed
  mutable size_t _indexedCount = 0;
};

// The three hint segments of a solution of `edgeCount` edges.
std::vector<HintSegment> HintSegmentsOf(int edgeCount);

}  // namespace onestroke
