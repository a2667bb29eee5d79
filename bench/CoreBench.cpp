// Engine core costs.
#include <benchmark/benchmark.h>

#include "platform/core/Event.h"

namespace {
void BM_EventRaise(benchmark::State& state) {
  onestroke::Event<int> event;
  int sum = 0;
  for (int i = 0; i < 8; ++i) event.Subscribe(&sum, [&sum](int v) { sum += v; });
  for (auto _ : state) event.Raise(1);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaise);
}  // namespace
