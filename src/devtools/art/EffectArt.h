// The win celebration's pictures: soft sparkles, a glow, confetti pieces and the firework frames.
#pragma once

#include <vector>

#include "devtools/art/ArtRandom.h"
#include "devtools/art/ArtSet.h"

namespace onestroke::art {

// "sparkle", "glow", "confetti_*", and "firework" (a sheet of frames; the game starts each copy
// at a random frame). All white, coloured at run time.
std::vector<ArtPicture> EffectPictures(ArtRandom& random);

}  // namespace onestroke::art
