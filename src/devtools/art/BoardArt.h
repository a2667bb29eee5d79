// The board's small pictures: the one-way arrow, the repeat badge and its numbers, the hint hand.
#pragma once

#include <vector>

#include "devtools/art/ArtSet.h"

namespace onestroke::art {

// "arrow", "badge_bg", "badge_face", "badge_ring", "number_1" .. "number_9", "hint_hand", "refused_ring".
std::vector<ArtPicture> BoardPictures();

}  // namespace onestroke::art
