// The browser's wish for less motion, read once when a first start sets up its accessibility settings.
#pragma once

#include <optional>

namespace onestroke::web {

// True when the page matches `(prefers-reduced-motion: reduce)`, false when the browser answers
// `no-preference`; none when it knows neither (matchMedia missing or the feature unknown).
std::optional<bool> BrowserPrefersReducedMotion();

}  // namespace onestroke::web
