// A preview of the whole art set on one image, for the artist's eye (not shipped).
#pragma once

#include "devtools/art/ArtSet.h"

namespace onestroke::tool {

// Every picture in a grid, once on the light and once on the dark ground; white pictures tinted with
// sample level colours, dot themes shown as the board shows them (ring plus picture).
Image ContactSheet(const art::ArtSet& set);

}  // namespace onestroke::tool
