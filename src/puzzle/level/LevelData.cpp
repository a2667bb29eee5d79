// One level in memory: centre computation and hint segments.
#include "puzzle/level/LevelData.h"

#include <algorithm>
#include <cstdint>

namespace onestroke {

void LevelData::calculateCenterGraph() {
  if (vertices.empty()) {
    graph.centerX = static_cast<float>(graph.width / 2);
    graph.centerY = static_cast<float>(graph.height / 2);
    return;
  }
  int minX = vertices.front().x, minY = vertices.front().y;
  for (const auto& v : vertices) {
    minX = std::min(minX, v.x);
    minY = std::min(minY, v.y);
  }
  // Summed in 64 bits: the smallest coordinate plus half the size need not fit 32 bits.
  graph.centerX = static_cast<float>(int64_t{minX} + graph.width / 2);
  graph.centerY = static_cast<float>(int64_t{minY} + graph.height / 2);
}

std::vector<HintSegment> HintSegmentsOf(int edgeCount) {
  const int n = edgeCount;
  const int a = n / 2;
  const HintSegment first{0, a};
  const HintSegment second{a + 1, a + 1 + (n - a - 1) / 2};
  const HintSegment third{second.second + 1, n - 1};
  return {first, second, third};
}

void LevelData::ResetUseHintTime() {
  const auto segments = HintSegmentsOf(static_cast<int>(edges.size()));
  for (int step = 0; step < kHintStepCount; ++step) {
    HintStartEndVertDictionary[step] = segments[static_cast<size_t>(step)];
    TimeUseHintDictionary[step] = false;
  }
}

void LevelData::SetUsedHintTime(int time) { TimeUseHintDictionary[time] = true; }

bool LevelData::isUsedHintTime(int time) const {
  const auto it = TimeUseHintDictionary.find(time);
  return it != TimeUseHintDictionary.end() && it->second;
}

HintSegment LevelData::startEndOfHintTimeUse(int time) const {
  const auto it = HintStartEndVertDictionary.find(time);
  if (it != HintStartEndVertDictionary.end()) return it->second;
  const auto segments = HintSegmentsOf(static_cast<int>(edges.size()));
  return time >= 0 && time < kHintStepCount ? segments[static_cast<size_t>(time)] : HintSegment{0, -1};
}

const LevelVertices* LevelData::FindVertex(const std::string& vertexId) const {
  auto indexIsCurrent = [this] { return _indexedVertices == vertices.data() && _indexedCount == vertices.size(); };
  auto reindex = [this] {
    _vertexIndex.clear();
    for (size_t i = 0; i < vertices.size(); ++i) _vertexIndex.emplace(vertices[i].id, i);  // the first of a twice-used id
    _indexedVertices = vertices.data();
    _indexedCount = vertices.size();
  };
  if (!indexIsCurrent()) reindex();
  if (const auto it = _vertexIndex.find(vertexId); it != _vertexIndex.end() && vertices[it->second].id == vertexId)
    return &vertices[it->second];
  // A miss may come from an id renamed in place since the index was built: look once more by scanning.
  for (const auto& v : vertices)
    if (v.id == vertexId) {
      reindex();
      return &v;
    }
  return nullptr;
}

}  // namespace onestroke
