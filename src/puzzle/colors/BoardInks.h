// The colours the board's tinted one-way arrows and repeat badges take, plain and in colour-blind mode.
#pragma once

#include "platform/core/Math.h"

namespace onestroke {

// A repeat badge's four pictures, bottom to top.
struct BadgeInks {
  Color background;  // the disc round the face
  Color face;        // the drawn-way colour
  Color ring;        // round the face while the way is not drawn
  Color number;
};

// Plain: a white disc, ring and number round a face of the drawn-way colour. Colour-blind: the disc, ring
// and number take the ink that reads on the face (white on a dark face, near-black on a light one), so the
// badge stands out from a line of either state and its number reads in greyscale.
BadgeInks RepeatBadgeInks(Color drawnWay, bool colorBlind);

// The arrow's tint: OneWayArrowColor of the dot; white in colour-blind mode, so the arrow's light face
// and its dark rim stand out from a dark and a light line alike.
Color OneWayArrowTint(Color dot, bool colorBlind);

}  // namespace onestroke
