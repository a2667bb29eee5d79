// A grammar fuzzer of scenario scripts: each input byte picks the next line from a table of the sim's
// commands with typical and edge-case arguments, so the scripts reach deep states (the tutorial, a
// restart, popups) that random text never would. Whatever the order, a line either runs or is refused
// with a message; nothing may crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "Tool.h"
#include "platform/core/DateTime.h"
#include "sim/Scenario.h"
#include "sim/SimGroup.h"

namespace {

// Every command of the sim (see `onestroke-tool sim --help`), some with several argument forms.
constexpr const char* kLines[] = {
    "open-pack 0 0", "open-pack 0 5", "open-pack 1 0", "open-pack 99 0", "daily 2026-06-01", "today 2026-06-20",
    "today 0001-01-01", "today 9999-12-31", "now 2026-06-15T23:59", "set-wins 0", "set-wins 20", "set-theme 3",
    "set-theme -1", "set-language Japanese", "set-language \xff", "down 0 0", "move 1 1", "up 1 1", "tap 0",
    "tap 1", "drag 0 1 2", "undo", "hint", "set-hints 0", "set-hints 9", "next", "previous", "reload",
    "open-last", "auto", "wait 0.5", "wait 3", "tutorial", "press btnHint", "press BackButton", "press PlayDay",
    "back", "restart", "pause", "resume", "win 0 0", "win-all 0", "network off", "network on", "alert",
    "alert a message", "win-day 2026-06-01", "win-day 2026-06-01 2026-06-10", "state", "ads fill all on",
    "ads fill all off", "ads latency 0", "ads close", "ads skip", "ads call ShowInterstitialByClick",
    "expect won false", "key escape", "key Down", "key Up", "key Left", "key Right", "key Return", "key Space",
    "key shift+Tab", "key Backspace",
};
constexpr size_t kMaxLines = 24;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace onestroke;
  fuzz::SilenceLog();
  std::ostringstream script;
  for (size_t i = 0; i < size && i < kMaxLines; ++i) script << kLines[data[i] % std::size(kLines)] << '\n';
  const tool::Command self{"sim", "", "", nullptr};
  tool::WithScenario(self, DateTime::Of(2026, 6, 15, 12, 0, 0), {}, false, [&](tool::Scenario& scenario) {
    std::istringstream lines(script.str());
    for (std::string line; std::getline(lines, line);) (void)scenario.Run(line);
    return tool::kOk;
  });
  return 0;
}
