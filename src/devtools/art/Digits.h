// The digits 1 to 9 as round-ended pen strokes, so badges need no font.
#pragma once

#include <vector>

#include "devtools/art/Canvas.h"

namespace onestroke::art {

// The strokes of `digit` (1 to 9) in glyph units: about 0.9 wide and 1.4 tall, centred on (0, 0).
std::vector<std::vector<Vec2>> DigitStrokes(int digit);

// The digit as a shape, centred on `centre`, `height` tall, with pen width `pen` (all canvas units).
Shape DigitShape(int digit, Vec2 centre, float height, float pen);

}  // namespace onestroke::art
