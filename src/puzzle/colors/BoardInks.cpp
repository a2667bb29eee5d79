// Arrow and badge colours, plain and in colour-blind mode.
#include "puzzle/colors/BoardInks.h"

#include "puzzle/colors/LevelColorStore.h"
#include "widgets/common/ColorContrast.h"

namespace onestroke {

BadgeInks RepeatBadgeInks(Color drawnWay, bool colorBlind) {
  const Color ink = colorBlind ? ReadableOn(drawnWay) : Color::White();
  return {ink, drawnWay, ink, ink};
}

Color OneWayArrowTint(Color dot, bool colorBlind) { return colorBlind ? Color::White() : OneWayArrowColor(dot); }

}  // namespace onestroke
