// Legibility of a colour on another: the contrast of their relative luminances, and a text colour
// that reads well on a given background.
#pragma once

#include "platform/core/Math.h"

namespace onestroke {

// (lighter + 0.05) / (darker + 0.05) of the two colours' relative luminances: 1 (none) to 21.
float ContrastRatio(Color a, Color b);
// White or a near-black, whichever stands out more on `back`.
Color ReadableOn(Color back);

}  // namespace onestroke
