// prefers-reduced-motion through the page's matchMedia.
#include "platform/web/BrowserMotion.h"

#include <emscripten.h>

namespace onestroke::web {
namespace {

// 1 reduce, 0 no preference, -1 the browser cannot say.
EM_JS(int, ReducedMotionQuery, (), {
  if (!window.matchMedia) return -1;
  if (window.matchMedia("(prefers-reduced-motion: reduce)").matches) return 1;
  return window.matchMedia("(prefers-reduced-motion: no-preference)").matches ? 0 : -1;
});

}  // namespace

std::optional<bool> BrowserPrefersReducedMotion() {
  const int answer = ReducedMotionQuery();
  if (answer < 0) return std::nullopt;
  return answer == 1;
}

}  // namespace onestroke::web
