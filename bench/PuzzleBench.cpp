// Puzzle play costs on a 40-edge board: opening the level (colours, board, camera), one touch event, and
// one frame of play (update and render, headless, 1080 x 1920, the software renderer), on a synthetic
// grid and on the densest shipped level; and how opening grows with the level (100, 400 and 1,600
// edges: the time per edge stays flat when opening is linear); frames of the win effect over that level.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <functional>

#include "BenchFloors.h"
#include "app/GameRun.h"
#include "app/MainScreen.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "puzzle/camera/GameViewCamera.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "puzzle/play/GameView.h"

namespace onestroke {
namespace {

// A `columns` x `rows` grid of dots joined by its first `edgeCount` grid edges, as one pack of one level.
PackPtr GridPack(int columns, int rows, int edgeCount) {
  std::string dots, edges;
  auto id = [](int x, int y) { return fmt::format("d{}_{}", x, y); };
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      dots += fmt::format(R"({}{{"id":"{}","x":{},"y":{}}})", dots.empty() ? "" : ",", id(x, y), x * 130, y * 130);
  int count = 0;
  auto edge = [&](const std::string& from, const std::string& to) {
    if (count == edgeCount) return;
    edges += fmt::format(R"({}{{"id":{},"from":"{}","to":"{}"}})", count ? "," : "", count + 1, from, to);
    ++count;
  };
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) {
      if (x + 1 < columns) edge(id(x, y), id(x + 1, y));
      if (y + 1 < rows) edge(id(x, y), id(x, y + 1));
    }
  auto pack = std::make_shared<LevelDataObject>();
  pack->originalId = "bench";
  pack->txtLevelsInfo = "bench_grid";
  pack->txtLevelAssets.push_back({"grid",
                                  fmt::format(R"({{"hinh":{{"height":{},"width":{}}},"canh":[{}],"dinh":[{}]}})",
                                              (rows - 1) * 130, (columns - 1) * 130, edges, dots),
                                  {}});
  return pack;
}

PackPtr FortyEdgePack() { return GridPack(6, 7, 40); }

// The smallest square grid with at least `edgeCount` edges.
PackPtr GridPackOf(int edgeCount) {
  int side = 2;
  while (2 * side * (side - 1) < edgeCount) ++side;
  return GridPack(side, side, edgeCount);
}

// Keeps the benchmark's saves out of the player's folder and its start-up lines off the output.
struct BenchData {
  BenchData() {
    AppPaths::SetDataDir(std::filesystem::temp_directory_path() / "onestroke-bench");
    Log::SetMinimumLevel(LogLevel::Warning);
  }
};

// The main screen, headless, with a level open: by default the 40-edge grid.
struct Board {
  explicit Board(std::function<PackPtr(GameRun&)> choosePack = [](GameRun&) { return FortyEdgePack(); },
                 int levelIndex = 0) {
    pack = choosePack(run);
    // A returning player: the guides of repeated and one-way lines were seen long ago, so a frame is
    // the board's alone.
    run.stores.values.repeatGuideShown.SetValue(true);
    run.stores.values.directionGuideShown.SetValue(true);
    runner.engine().RegisterScene(0, [this](Scene& scene) { main = BuildMainScreen(scene, run, false); });
    runner.engine().LoadScene(0);
    runner.Step();
    run.session.OpenLevel(pack, pack->GetLevelData(levelIndex));
    runner.Step(90);  // the fade-in is over
  }
  BenchData data;  // first: the storages take their folder when they are made
  HeadlessRunner runner;
  // A shared object of the engine, as in the game: it outlives the scene that points to it.
  GameRun& run = runner.engine().SetShared(
      std::make_shared<GameRun>(AppPaths::ContentDir(), runner.engine().Shared<PersistedValues>()));
  MainScene main;
  PackPtr pack;
};

// pack_12/66: 18 dots and 40 edges, as the game ships it.
Board DensestShippedBoard() {
  return Board([](GameRun& run) { return run.packs.normal.FindPack("pack_12"); }, 65);
}

// Opens `level` over and over, one frame (untimed) between two openings as in the game, so the routines
// an opening stops are cleared away as they are after every frame.
void OpenLevels(benchmark::State& state, Board& board, const LevelPtr& level) {
  for (auto _ : state) {
    board.run.session.OpenLevel(board.pack, level);
    state.PauseTiming();
    board.runner.Step();
    state.ResumeTiming();
  }
}

void BM_OpenLevel40Edges(benchmark::State& state) {
  Board board;
  OpenLevels(state, board, board.pack->GetLevelData(0));
}
BENCHMARK(BM_OpenLevel40Edges)->Unit(benchmark::kMicrosecond);

// Opening a level of 100, 400, 1,600 and 6,400 edges; "perEdge" is the time per edge, flat when opening is linear.
void BM_OpenLevelGrowth(benchmark::State& state) {
  const int edges = static_cast<int>(state.range(0));
  Board board([edges](GameRun&) { return GridPackOf(edges); });
  OpenLevels(state, board, board.pack->GetLevelData(0));
  state.counters["perEdge"] = benchmark::Counter(static_cast<double>(state.iterations()) * edges,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenLevelGrowth)->Arg(100)->Arg(400)->Arg(1600)->Arg(6400)->Unit(benchmark::kMicrosecond);

void BM_TouchHeld40Edges(benchmark::State& state) {
  Board board;
  GameView& gv = *board.main.gameView;
  gv.TouchDot("d5_6");  // selects a corner the edges never reach
  const BoardCamera& camera = board.main.camera->targetCamera;
  const Touch touch{0, TouchPhase::Held, camera.WorldToScreen({2.5f, 3.5f}), false};
  for (auto _ : state) gv.OnFingerUpdate(touch);
}
BENCHMARK(BM_TouchHeld40Edges)->Unit(benchmark::kNanosecond);

// One frame of play: the engine's update, then the frame drawn in full; `everyFrame` runs before each.
void PlayFrames(benchmark::State& state, Board& board, const std::function<void(int)>& everyFrame = nullptr) {
  auto target = sdl::SdlRenderBackend::Offscreen(1080, 1920);
  bench::GameFrames frames(*target);
  bench::FrameTimes times(state);
  int frame = 0;
  for (auto _ : state) {
    if (everyFrame) everyFrame(frame++);
    times.Time([&] {
      board.runner.Step();
      frames.Draw(*board.runner.engine().CurrentScene());
    });
  }
}

void BM_PlayFrame1080x1920(benchmark::State& state) {
  Board board;
  PlayFrames(state, board);
}
BENCHMARK(BM_PlayFrame1080x1920)->Unit(benchmark::kMillisecond);

void BM_PlayFrame1080x1920_pack_12_66(benchmark::State& state) {
  Board board = DensestShippedBoard();
  PlayFrames(state, board);
}
BENCHMARK(BM_PlayFrame1080x1920_pack_12_66)->Unit(benchmark::kMillisecond);

// Frames of the win effect over pack_12/66, played again every 2.5 s (150 frames): confetti and sparkles
// from their first frame to their last; `peakMs` is the slowest frame.
void BM_WinEffectFrame1080x1920_pack_12_66(benchmark::State& state) {
  Board board = DensestShippedBoard();
  PlayFrames(state, board, [&](int frame) {
    if (frame % 150 == 0) board.run.particleArea.PlayEffect();
  });
}
BENCHMARK(BM_WinEffectFrame1080x1920_pack_12_66)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace onestroke
