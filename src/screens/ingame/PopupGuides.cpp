// The special-line guides.
#include "screens/ingame/PopupGuides.h"

#include <cmath>

#include "platform/core/Check.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "puzzle/colors/LevelColorStore.h"

namespace onestroke {

// Brings the guides' samples to life: one colours its counter disc on opening, the other slides
// its arrow from the start mark to the end mark and begins again.
void PopupRepeatGuide::Open() {
  Popup::Open();
  ONESTROKE_CHECK(bgCount);
  ONESTROKE_CHECK(levelColorStore);
  bgCount->color = levelColorStore->colorWayActive();
}

void PopupDirectionGuide::Open() {
  Popup::Open();
  ONESTROKE_CHECK(arrowTF);
  ONESTROKE_CHECK(startPosTf);
  arrowTF->anchoredPosition = startPosTf->anchoredPosition;
}

Vec2 PopupDirectionGuide::ArrowPosition() const {
  return arrowTF ? arrowTF->anchoredPosition * (1 / canvasUnitsPerUnit) : Vec2{};
}

void PopupDirectionGuide::Update(float dt) {
  if (!arrowTF || !startPosTf || !startEndPosTf) return;
  const Vec2 at = ArrowPosition();
  const Vec2 end = startEndPosTf->anchoredPosition * (1 / canvasUnitsPerUnit);
  const Vec2 toEnd = end - at;
  const float distance = std::hypot(toEnd.x, toEnd.y);
  // Past this test the distance is at least 0.1, so the division below cannot be by zero.
  if (distance < kRestartDistance) {
    arrowTF->anchoredPosition = startPosTf->anchoredPosition;
    return;
  }
  const float step = dt * kSpeed;
  // A step longer than the way left stops on the end mark, and the next update starts over. The
  // speed comes to 0.3 x 192 = 57.6 canvas units a second.
  const Vec2 next = step >= distance ? end : at + toEnd * (step / distance);
  arrowTF->anchoredPosition = next * canvasUnitsPerUnit;
}

}  // namespace onestroke
