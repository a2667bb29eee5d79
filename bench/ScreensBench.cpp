// Screen costs at 1080 x 1920: opening the pack list, opening the level selection of the largest
// shipped pack with every level won (thumbnails made cold, then from the run's cache), and one frame
// (update and software render) while that grid scrolls.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/GameRun.h"
#include "app/MainScreen.h"
#include "app/PopupLayer.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Screen.h"
#include "platform/scene/SceneRenderer.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/packs/PopupListPacks.h"

namespace onestroke {
namespace {

struct BenchData {
  BenchData() {
    AppPaths::SetDataDir(std::filesystem::temp_directory_path() / "onestroke-bench");
    Log::SetMinimumLevel(LogLevel::Warning);
    Screen::Set({1080, 1920, 420, 2.625f, {0, 0, 1080, 1920}});
  }
};

// The main screen with the largest shipped pack's levels all won.
struct Screens {
  Screens() {
    runner.engine().RegisterScene(0, [this](Scene& scene) { main = BuildMainScreen(scene, run, false); });
    runner.engine().LoadScene(0);
    runner.Step();
    const auto& packs = run.packs.normal.Packs();
    pack = *std::max_element(packs.begin(), packs.end(),
                             [](const PackPtr& a, const PackPtr& b) { return a->CountLevels() < b->CountLevels(); });
    for (const LevelInfo& level : pack->AllLevelsInfo()) run.stores.values.scores.SetLevelScore(level.id, pack->GetId(), 1);
    run.session.OpenLevel(pack, pack->GetLevelData(0));
    runner.Step(90);
    select = main.popups->GetPopup<PopupSelectLevel>();
    packs_ = main.popups->GetPopup<PopupListPacks>();
  }
  void OpenLevelSelect() {
    select->Close();
    select->Open();
    select->OpenPack(pack);
    runner.Step();  // the grid's tiles are made at the end of the frame
  }
  BenchData data;
  HeadlessRunner runner;
  GameRun run{AppPaths::ContentDir(), runner.engine().Shared<PersistedValues>()};
  MainScene main;
  PackPtr pack;
  PopupSelectLevel* select = nullptr;
  PopupListPacks* packs_ = nullptr;
};

void BM_OpenPackList(benchmark::State& state) {
  Screens s;
  for (auto _ : state) {
    s.packs_->Close();
    s.packs_->Open();
    s.runner.Step();
  }
}
BENCHMARK(BM_OpenPackList)->Unit(benchmark::kMillisecond);

void BM_OpenLevelSelectAllWonCold(benchmark::State& state) {
  Screens s;
  auto& cache = s.runner.engine().Shared<ScreenStores>().thumbnails;
  for (auto _ : state) {
    cache.sprites.clear();
    s.OpenLevelSelect();
  }
  state.counters["levels"] = s.pack->CountLevels();
}
BENCHMARK(BM_OpenLevelSelectAllWonCold)->Unit(benchmark::kMillisecond);

void BM_OpenLevelSelectAllWonCached(benchmark::State& state) {
  Screens s;
  s.OpenLevelSelect();
  for (auto _ : state) s.OpenLevelSelect();
}
BENCHMARK(BM_OpenLevelSelectAllWonCached)->Unit(benchmark::kMillisecond);

// Each frame the grid moves 40 canvas units (a brisk fling), wrapping at the end; new rows are made
// from the pool as they come into view.
void BM_LevelGridScrollFrame1080x1920(benchmark::State& state) {
  Screens s;
  s.OpenLevelSelect();
  auto target = sdl::SdlRenderBackend::Offscreen(1080, 1920);
  SceneRenderer renderer;
  ui::RectTransform* content = s.select->scrollRect->content;
  const float travel = content->rect().height - 1200;
  float y = 0;
  for (auto _ : state) {
    y = y + 40 > travel ? 0 : y + 40;
    content->anchoredPosition.y = y;
    s.runner.Step();
    renderer.RenderFrame(*s.runner.engine().CurrentScene(), *target);
  }
}
BENCHMARK(BM_LevelGridScrollFrame1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace onestroke
