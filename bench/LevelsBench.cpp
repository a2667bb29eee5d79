// Level costs: loading and parsing every shipped level, lookups, solving a 40-edge level.
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace onestroke
