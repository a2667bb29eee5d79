// The daily challenge calendar at 1080 x 1920: opened on December 2026 with half of every month won,
// then stepped back through the 36 months it offers (down to January 2024), a frame each (update and
// layout, no drawing). `perMonth` is the time of one month.
#include <benchmark/benchmark.h>

#include "app/GameRun.h"
#include "app/MainScreen.h"
#include "app/PopupLayer.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Preferences.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "screens/daily/PopupDailyChallenge.h"

namespace onestroke {
namespace {

// Walks the calendar popup back month by month on a main screen built once, outside the timing.
// The fixture fixes the clock, writes the wins into the run's scores and fetches the popup; the
// benchmark then resets the month and day before each pass.
constexpr int kMonthsOffered = 36;

struct CalendarBench {
  CalendarBench() {
    runner.engine().RegisterScene(0, [this](Scene& scene) { main = BuildMainScreen(scene, run, false); });
    runner.engine().LoadScene(0);
    runner.Step();
    const PackPtr pack = run.packs.normal.Packs().front();
    run.session.OpenLevel(pack, pack->GetLevelData(0));
    // Steps of two days mark 1, 3, ... 31 January, then 2, 4, ... February; the last date is the
    // fixed clock's own day.
    for (DateTime day = DateTime::Of(2024, 1, 1); day <= DateTime::Of(2026, 12, 25); day = day.AddDays(2))
      run.stores.values.scores.SetIsDailyChallengePassed(day, true);
    runner.Step(30);
    calendar = main.popups->GetPopup<PopupDailyChallenge>();
  }
  // Declared first because members are built in order: the data folder, log level and screen size
  // must be set before the runtime, runner and run are made.
  struct Setup {
    Setup() {
      AppPaths::SetDataDir(std::filesystem::temp_directory_path() / "onestroke-bench");
      Log::SetMinimumLevel(LogLevel::Warning);
      Screen::Set({1080, 1920, 420, 2.625f, {0, 0, 1080, 1920}});
    }
  } setup;
  RuntimeScope runtime{std::make_unique<Preferences>(std::filesystem::temp_directory_path() / "onestroke-bench" /
                                                     "daily-prefs.json"),
                       std::make_unique<FixedClock>(DateTime::Of(2026, 12, 25, 12, 0, 0)),
                       std::make_unique<StubDevice>()};
  HeadlessRunner runner;
  GameRun run{AppPaths::ContentDir(), runner.engine().Shared<PersistedValues>()};
  MainScene main;
  PopupDailyChallenge* calendar = nullptr;
};

void BM_CalendarThrough36Months(benchmark::State& state) {
  CalendarBench b;
  for (auto _ : state) {
    b.calendar->Close();
    // The last pass ended 35 months back, so both values return to the clock's date before the
    // popup opens again.
    b.run.stores.values.currentMonth.SetValue(Runtime::Now());
    b.run.stores.values.currentDay.SetValue(Runtime::Now().Date());
    b.calendar->Open();
    b.runner.Step();
    // Starts at 1 because opening already showed one month: 1 + 35 steps make 36.
    for (int i = 1; i < kMonthsOffered; ++i) {
      b.calendar->PreviousMonth();
      b.runner.Step();
    }
  }
  // An inverted rate gives seconds per month: 10 passes in 3.6 s are 360 months, so 0.01 s each.
  state.counters["perMonth"] = benchmark::Counter(static_cast<double>(state.iterations()) * kMonthsOffered,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CalendarThrough36Months)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace onestroke
