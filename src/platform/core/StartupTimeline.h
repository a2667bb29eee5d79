// How long start-up took, phase by phase, measured from the start of the process.
//
// Each phase ends with a mark; the time between two marks belongs to the later phase, so the phases
// add up to the time of the last mark. Only the first mark of a phase counts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace onestroke {

class StartupTimeline {
 public:
  // In the order they happen.
  static constexpr std::array<std::string_view, 6> kPhases = {"libraries", "video",  "audio",
                                                             "content",   "scene", "firstRender"};

  // Milliseconds since the process started. The time before main (the dynamic loader and static
  // set-up, which run alone) is the process's CPU time when this is first called.
  static double NowMs();
  // Ends `phase` now (one of kPhases; unknown names are ignored).
  static void Mark(std::string_view phase);
  // {"firstFrameMs": ..., "rssMB": ..., "phases": {...}}: each phase's own milliseconds, 0 for one
  // never marked; the first frame is the last mark.
  static std::string Json(double residentMB);
};

// The process's resident memory in megabytes (0 where it cannot be read).
double ResidentMemoryMB();

}  // namespace onestroke
