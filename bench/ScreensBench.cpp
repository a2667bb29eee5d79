// Screen costs at 1080 x 1920, software renderer: one frame (update and full render) of each screen over
// the board, the keyboard focus's key and frame, opening level selections of 150 and 1,000 won levels (thumbnails made cold, then from the
// run's cache), and resident memory after every screen and after a sweep of a 1,000-level list. Frame
// figures are reported beside a full fill of the frame measured in the same run (`xFloor`).
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>

#include "BenchFloors.h"
#include "app/GameRun.h"
#include "app/MainScreen.h"
#include "app/PopupLayer.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Screen.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/daily/PopupDailyChallenge.h"
#include "screens/ingame/PopupAskByHint.h"
#include "screens/monthly/PopupMonthChallenge.h"
#include "screens/packs/PopupListPacks.h"
#include "screens/settings/PopupSetting.h"

namespace onestroke {
namespace {

struct ScreenBenchData {
  ScreenBenchData() {
    AppPaths::SetDataDir(std::filesystem::temp_directory_path() / "onestroke-bench");
    Log::SetMinimumLevel(LogLevel::Error);  // the services a headless run lacks are not news here
    Screen::Set({1080, 1920, 420, 2.625f, {0, 0, 1080, 1920}});
  }
};

// A pack of `count` small levels (grids of 12 to 40 edges), for lists larger than any shipped pack.
PackPtr SyntheticPack(int count) {
  auto pack = std::make_shared<LevelDataObject>();
  pack->originalId = fmt::format("bench_{}", count);
  for (int i = 0; i < count; ++i) {
    const int columns = 3 + i % 4, rows = 3 + (i / 4) % 4;
    std::string dots, edges;
    int edge = 0;
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < columns; ++x) {
        dots += fmt::format(R"({}{{"id":"d{}_{}","x":{},"y":{}}})", dots.empty() ? "" : ",", x, y, x * 130, y * 130);
        if (x + 1 < columns)
          edges += fmt::format(R"({}{{"id":{},"from":"d{}_{}","to":"d{}_{}"}})", edge ? "," : "", edge + 1, x, y, x + 1, y), ++edge;
        if (y + 1 < rows)
          edges += fmt::format(R"({}{{"id":{},"from":"d{}_{}","to":"d{}_{}"}})", edge ? "," : "", edge + 1, x, y, x, y + 1), ++edge;
      }
    const std::string id = fmt::format("{}_{}", pack->originalId, i + 1);
    pack->txtLevelsInfo += (i ? "," : "") + id;
    pack->txtLevelAssets.push_back(
        {id,
         fmt::format(R"({{"hinh":{{"height":{},"width":{}}},"canh":[{}],"dinh":[{}]}})", (rows - 1) * 130,
                     (columns - 1) * 130, edges, dots),
         {}});
  }
  return pack;
}

// The main screen of a returning player (the guides seen long ago, so no guide opens over a screen),
// with a level of the largest shipped pack open and every level of `pack` won.
struct Screens {
  explicit Screens(PackPtr listed = nullptr) {
    run.stores.values.repeatGuideShown.SetValue(true);
    run.stores.values.directionGuideShown.SetValue(true);
    runner.engine().RegisterScene(0, [this](Scene& scene) { main = BuildMainScreen(scene, run, false); });
    runner.engine().LoadScene(0);
    runner.Step();
    const auto& packs = run.packs.normal.Packs();
    const PackPtr largest = *std::max_element(packs.begin(), packs.end(), [](const PackPtr& a, const PackPtr& b) {
      return a->CountLevels() < b->CountLevels();
    });
    pack = listed ? listed : largest;
    for (const LevelInfo& level : pack->AllLevelsInfo()) run.stores.values.scores.SetLevelScore(level.id, pack->GetId(), 1);
    run.session.OpenLevel(largest, largest->GetLevelData(0));
    runner.Step(90);
    select = main.popups->GetPopup<PopupSelectLevel>();
    packs_ = main.popups->GetPopup<PopupListPacks>();
  }
  void OpenLevelSelect() {
    select->Close();
    select->Open();
    select->OpenPack(pack);
    runner.Step(2);  // the grid is fitted to its window, then its tiles are made at the end of a frame
  }
  void Frame() {
    runner.Step();
    frames.Draw(*runner.engine().CurrentScene());
  }
  ScreenBenchData data;
  HeadlessRunner runner;
  GameRun run{AppPaths::ContentDir(), runner.engine().Shared<PersistedValues>()};
  MainScene main;
  PackPtr pack;
  PopupSelectLevel* select = nullptr;
  PopupListPacks* packs_ = nullptr;
  std::unique_ptr<sdl::SdlRenderBackend> target = sdl::SdlRenderBackend::Offscreen(1080, 1920);
  bench::GameFrames frames{*target};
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

// The first opening of a list of 150 (the largest shipped pack) or 1,000 won levels: no thumbnail made yet.
void BM_OpenLevelSelectAllWonCold(benchmark::State& state) {
  Screens s(state.range(0) > 150 ? SyntheticPack(static_cast<int>(state.range(0))) : nullptr);
  auto& cache = s.runner.engine().Shared<ScreenStores>().thumbnails;
  for (auto _ : state) {
    cache.Clear();
    s.OpenLevelSelect();
  }
  state.counters["levels"] = s.pack->CountLevels();
}
BENCHMARK(BM_OpenLevelSelectAllWonCold)->Arg(150)->Arg(1000)->Unit(benchmark::kMillisecond);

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
  s.runner.Step(30);  // the popup has grown in
  ui::RectTransform* content = s.select->scrollRect->content;
  const float travel = content->rect().height - 1200;
  float y = 0;
  bench::FrameTimes times(state);
  for (auto _ : state) {
    y = y + 40 > travel ? 0 : y + 40;
    content->anchoredPosition.y = y;
    times.Time([&] { s.Frame(); });
  }
}
BENCHMARK(BM_LevelGridScrollFrame1080x1920)->Unit(benchmark::kMillisecond);

// A still frame of one popup open over the board, once its opening animation is over.
template <class P>
void BM_PopupFrame1080x1920(benchmark::State& state) {
  Screens s;
  s.main.popups->OpenPopup<P>();
  s.runner.Step(30);
  bench::FrameTimes times(state);
  for (auto _ : state) times.Time([&] { s.Frame(); });
}
BENCHMARK(BM_PopupFrame1080x1920<PopupListPacks>)->Name("BM_PackListFrame1080x1920")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopupFrame1080x1920<PopupSetting>)->Name("BM_SettingsFrame1080x1920")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopupFrame1080x1920<PopupDailyChallenge>)->Name("BM_CalendarFrame1080x1920")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopupFrame1080x1920<PopupMonthChallenge>)->Name("BM_MonthBoardFrame1080x1920")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopupFrame1080x1920<PopupAskByHint>)->Name("BM_PopupOverBoardFrame1080x1920")->Unit(benchmark::kMillisecond);

// The keyboard focus over the settings, the longest screen of buttons: one arrow press and the frame
// after it (update only), down and up in turn; and a frame of the still screen with the ring shown
// (/1) or hidden (/0), which is what keyboard play adds to every frame.
void BM_FocusKeySettings(benchmark::State& state) {
  Screens s;
  s.main.popups->OpenPopup<PopupSetting>();
  s.runner.Step(30);
  Keyboard& keys = s.runner.engine().Shared<Keyboard>();
  keys.Press({KeyCode::Down});  // shows the ring
  bool down = true;
  for (auto _ : state) {
    keys.Press({down ? KeyCode::Down : KeyCode::Up});
    down = !down;
    s.runner.Step();
  }
}
BENCHMARK(BM_FocusKeySettings)->Unit(benchmark::kMillisecond);

void BM_FocusStillFrameSettings(benchmark::State& state) {
  Screens s;
  s.main.popups->OpenPopup<PopupSetting>();
  s.runner.Step(30);
  if (state.range(0)) s.runner.engine().Shared<Keyboard>().Press({KeyCode::Down});
  for (auto _ : state) s.runner.Step();
}
BENCHMARK(BM_FocusStillFrameSettings)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Resident memory once every screen has been open and drawn (`residentMB`), against the board alone
// (`boardMB`). One pass: memory is what it measures.
void BM_ResidentAfterEveryScreen(benchmark::State& state) {
  for (auto _ : state) {
    Screens s;
    s.Frame();
    state.counters["boardMB"] = bench::ResidentMB();
    state.counters["boardHeapMB"] = bench::HeapInUseMB();
    const auto show = [&](Popup* popup) {
      popup->Open();
      s.runner.Step(30);
      s.Frame();
      popup->Close();
      s.runner.Step(30);
    };
    s.OpenLevelSelect();
    s.runner.Step(30);
    s.Frame();
    s.select->Close();
    s.runner.Step(30);
    show(s.packs_);
    show(s.main.popups->GetPopup<PopupSetting>());
    show(s.main.popups->GetPopup<PopupDailyChallenge>());
    show(s.main.popups->GetPopup<PopupMonthChallenge>());
    show(s.main.popups->GetPopup<PopupAskByHint>());
    s.Frame();  // the board drawn again with every popup closed, as the game draws it
    state.counters["residentMB"] = bench::ResidentMB();
    state.counters["heapMB"] = bench::HeapInUseMB();
  }
}
BENCHMARK(BM_ResidentAfterEveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident memory after scrolling a list of 1,000 won levels from top to bottom, a frame each 300 units.
void BM_ResidentAfter1000LevelSweep(benchmark::State& state) {
  for (auto _ : state) {
    Screens s(SyntheticPack(1000));
    s.Frame();
    state.counters["boardMB"] = bench::ResidentMB();
    state.counters["boardHeapMB"] = bench::HeapInUseMB();
    s.OpenLevelSelect();
    ui::RectTransform* content = s.select->scrollRect->content;
    s.runner.Step(30);
    const float travel = content->rect().height - 1200;
    for (float y = 0; y <= travel; y += 300) {
      content->anchoredPosition.y = y;
      s.Frame();
    }
    state.counters["residentMB"] = bench::ResidentMB();
    state.counters["heapMB"] = bench::HeapInUseMB();
  }
}
BENCHMARK(BM_ResidentAfter1000LevelSweep)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace onestroke
