// Level costs: loading and parsing every shipped level, lookups, solving a 40-edge level and large
// hand-made ones (100, 400 and 1,600 edges).
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "platform/core/Files.h"
#include "puzzle/level/ContentPacks.h"
#include "puzzle/level/LevelSolver.h"

namespace onestroke {
namespace {

ContentPacks LoadShipped() { return LoadContentPacks(ONESTROKE_CONTENT_DIR); }

// Every level of every pack (normal, daily, tutorial), read from disk and parsed once.
void BM_ParseAllShippedLevels(benchmark::State& state) {
  size_t levels = 0;
  for (auto _ : state) {
    const auto content = LoadShipped();
    levels = 0;
    for (const auto* group : {&content.normal, &content.daily})
      for (const auto& pack : group->Packs()) levels += pack->GetAllLevelData().size();
    levels += content.tutorial->GetAllLevelData().size();
    benchmark::DoNotOptimize(levels);
  }
  state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_ParseAllShippedLevels)->Unit(benchmark::kMillisecond);

// Loading the packs alone (what start-up pays): pack files and level lists, no level file.
void BM_LoadShippedPacks(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadShipped());
}
BENCHMARK(BM_LoadShippedPacks)->Unit(benchmark::kMillisecond);

// A level looked up by id once parsed (what every screen does).
void BM_LevelByIdCached(benchmark::State& state) {
  const auto content = LoadShipped();
  const auto& pack = content.normal.Packs().back();
  const std::string id = pack->AllLevelsInfo()[static_cast<size_t>(pack->CountLevels() / 2)].id;
  pack->GetLevelById(id);
  for (auto _ : state) benchmark::DoNotOptimize(pack->GetLevelById(id));
}
BENCHMARK(BM_LevelByIdCached);

// The hardest shipped 40-edge level with both one-way and repeated edges.
void BM_Solve40EdgeLevel(benchmark::State& state) {
  const auto content = LoadShipped();
  std::shared_ptr<LevelData> hardest;
  double mostDifficult = -1;
  for (const auto& level : content.normal.Packs().back()->GetAllLevelData()) {
    bool lock = false, repeat = false;
    for (const auto& e : level->edges) lock |= e.isLock, repeat |= e.repeat > 1;
    if (level->edges.size() != 40 || !lock || !repeat) continue;
    const double difficulty = SolveLevel(*level).difficulty;
    if (difficulty > mostDifficult) mostDifficult = difficulty, hardest = level;
  }
  if (!hardest) {
    state.SkipWithError("no 40-edge level with one-way and repeated edges is shipped");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(SolveLevel(*hardest));
  state.SetLabel(hardest->id);
}
BENCHMARK(BM_Solve40EdgeLevel)->Unit(benchmark::kMillisecond);

// A `side` x `side` grid whose rows and columns each close into a ring (a torus), so every dot has an
// even number of lines and every dot starts a winning stroke: the most walking for the solver. Every
// third row is one-way round its ring and every fourth column is drawn twice.
LevelData HandMadeTorus(int side) {
  LevelData level;
  auto id = [](int x, int y) { return fmt::format("d{}_{}", x, y); };
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) level.vertices.push_back({id(x, y), x * 130, y * 130});
  int next = 1;
  auto add = [&](const std::string& from, const std::string& to, bool oneWay, int repeat) {
    for (int copy = 0; copy < repeat; ++copy) level.edges.push_back({next++, from, to, oneWay, repeat});
  };
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      add(id(x, y), id((x + 1) % side, y), y % 3 == 0, 1);
      add(id(x, y), id(x, (y + 1) % side), false, x % 4 == 0 ? 2 : 1);
    }
  return level;
}

// The smallest hand-made torus with at least `edgeCount` edges.
LevelData HandMadeTorusOf(int edgeCount) {
  for (int side = 3;; ++side) {
    LevelData level = HandMadeTorus(side);
    if (static_cast<int>(level.edges.size()) >= edgeCount) return level;
  }
}

void BM_SolveHandMadeLevel(benchmark::State& state) {
  const LevelData level = HandMadeTorusOf(static_cast<int>(state.range(0)));
  SolveResult result;
  for (auto _ : state) benchmark::DoNotOptimize(result = SolveLevel(level));
  state.counters["edges"] = static_cast<double>(level.edges.size());
  state.counters["startDots"] = static_cast<double>(result.startDots.size());
  if (!result.solvable) state.SkipWithError("the hand-made torus should be solvable");
}
BENCHMARK(BM_SolveHandMadeLevel)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace onestroke
