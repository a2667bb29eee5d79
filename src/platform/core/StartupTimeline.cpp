// Start-up phases against the process clock.
#include "platform/core/StartupTimeline.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include <fmt/format.h>

namespace onestroke {
namespace {

// Estimates milliseconds since process start as the CPU time used before the first call plus
// steady-clock time since then, and keeps the first mark of each phase in a function-local array
// that Json turns into durations. The first NowMs call fixes the origin, directly or through Mark,
// so it has to come early: time spent waiting before it is not counted.
struct Origin {
  std::chrono::steady_clock::time_point steady = std::chrono::steady_clock::now();
  double beforeMs = 0;  // what ran before the first call
  Origin() {
    timespec cpu{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu) == 0)
      beforeMs = static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6;
  }
};

const Origin& TheOrigin() {
  static const Origin origin;
  return origin;
}

std::array<std::optional<double>, StartupTimeline::kPhases.size()>& Marks() {
  static std::array<std::optional<double>, StartupTimeline::kPhases.size()> marks;
  return marks;
}

std::optional<size_t> IndexOf(std::string_view phase) {
  const auto& phases = StartupTimeline::kPhases;
  const auto it = std::find(phases.begin(), phases.end(), phase);
  if (it == phases.end()) return std::nullopt;
  return static_cast<size_t>(it - phases.begin());
}

}  // namespace

double StartupTimeline::NowMs() {
  const Origin& origin = TheOrigin();
  return origin.beforeMs +
         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - origin.steady).count();
}

void StartupTimeline::Mark(std::string_view phase) {
  const auto index = IndexOf(phase);
  if (!index) return;
  auto& mark = Marks()[*index];
  if (!mark) mark = NowMs();
}

std::string StartupTimeline::Json(double residentMB) {
  std::string phases;
  double previous = 0, last = 0;
  for (size_t i = 0; i < kPhases.size(); ++i) {
    double own = 0;
    if (const auto& mark = Marks()[i]) {
      // Marks at 100, 90 and 130 ms give phases of 100, 0 and 30: a mark earlier than its
      // predecessor counts as zero and does not pull the baseline back, so the sum still equals
      // the last value.
      own = std::max(0.0, *mark - previous);
      previous = std::max(previous, *mark);
      last = previous;
    }
    phases += fmt::format("{}\"{}\": {:.1f}", i == 0 ? "" : ", ", kPhases[i], own);
  }
  return fmt::format("{{\"firstFrameMs\": {:.1f}, \"rssMB\": {:.1f}, \"phases\": {{{}}}}}", last, residentMB, phases);
}

double ResidentMemoryMB() {
  std::ifstream statm("/proc/self/statm");
  long long sizePages = 0, residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return 0;
  // Both counts are in pages, hence the scaling: 512 pages of 4096 bytes give 2.0.
  return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace onestroke
