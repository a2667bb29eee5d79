// Engine core costs: one frame of a busy scene, event raises.
#include <benchmark/benchmark.h>

#include "platform/core/Event.h"
#include "platform/core/HeadlessRunner.h"

namespace onestroke {
namespace {

// Times one engine step over a fixed scene and one raise of an event with eight subscribers. The
// scene is filled by a callback registered before LoadScene: its spinners do a little work in each
// update, while its waiters start routines that only sleep. One step runs before the timed loop,
// which then covers repeated frames alone.
class Spinner : public ComponentOf<Spinner> {
 public:
  void Update(float dt) override { entity().transform.localRotation += 90 * dt; }
};

class Waiter : public ComponentOf<Waiter> {
 public:
  Routine Wait() {
    // The hour-long wait keeps the routine asleep, and the loop renews it, so the routine never
    // finishes and its count holds.
    for (;;) co_await WaitSeconds(3600);
  }
  void Start() override {
    for (int i = 0; i < 2; ++i) StartRoutine(Wait());
  }
};

// 2,000 entities, 500 updating components and 200 waiting routines.
void BM_EngineFrame(benchmark::State& state) {
  HeadlessRunner runner;
  runner.engine().RegisterScene(0, [](Scene& scene) {
    for (int group = 0; group < 100; ++group) {
      Entity* parent = scene.Root().CreateChild("group");
      for (int i = 0; i < 19; ++i) {
        Entity* e = parent->CreateChild("item");
        if (i < 5) e->AddComponent<Spinner>();
        if (i == 5) e->AddComponent<Waiter>();
      }
    }
  });
  runner.engine().LoadScene(0);
  runner.Step();
  for (auto _ : state) runner.Step();
  state.counters["components"] = static_cast<double>(runner.engine().LiveComponentCount());
  state.counters["routines"] = static_cast<double>(runner.engine().Routines().Count());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_EventRaise(benchmark::State& state) {
  Event<int> event;
  int sum = 0;
  for (int i = 0; i < 8; ++i) event.Subscribe([&sum](int v) { sum += v; });
  for (auto _ : state) event.Raise(1);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaise);

}  // namespace
}  // namespace onestroke
