// Rounded interface pictures drawn in code: cards, pills and discs for the screens' backgrounds.
#pragma once

#include "platform/scene/SpriteRenderer.h"

namespace onestroke {

// A white anti-aliased rounded rectangle (a disc when `corner` is half the size), made once per size
// and kept for the run.
const Sprite& RoundedPicture(int width, int height, float corner);

}  // namespace onestroke
