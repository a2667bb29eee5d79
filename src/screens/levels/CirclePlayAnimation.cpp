// The pulsing ring and the playing marker.
#include "screens/levels/CirclePlayAnimation.h"

#include "platform/core/Accessibility.h"
#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/ui/Image.h"

namespace onestroke {

// Runs the ring that marks the level being played. Update grows the scale and fades the colour,
// while PausePlayLevelItem switches ring and disc together.
void CirclePlayAnimation::ApplyScale() { entity().transform.localScale = {scale, scale}; }

void CirclePlayAnimation::setRunningAnimation(bool running, Color active, Color inactive) {
  isRunningAnim = running;
  scale = startScale;
  ApplyScale();
  if (ONESTROKE_BOUND(imgCircle)) imgCircle->color = (running ? active : inactive).WithAlpha(running ? 1.f : 0.f);
}

void CirclePlayAnimation::Start() {
  startScale = 1;
  targetScale = 1.8f;
}

void CirclePlayAnimation::Update(float dt) {
  if (!isRunningAnim) return;
  if (CurrentAccessibility().reducedMotion) {  // a still ring, halfway out
    // With a range of 1 to 1.8 the ring rests at 1.4.
    scale = (startScale + targetScale) / 2;
    if (imgCircle) imgCircle->color = imgCircle->color.WithAlpha(0.5f);
    ApplyScale();
    return;
  }
  scale += dt * scalingSpeed;
  // At 1.5 a second the way from 1 to 1.8 takes about 0.53 seconds, then jumps back.
  if (scale > targetScale) scale = startScale;
  // The alpha falls from 0.8 / 1.8 = 0.44 at scale 1 to 0 at 1.8, so the jump back happens while
  // the ring is invisible.
  if (imgCircle) imgCircle->color = imgCircle->color.WithAlpha((targetScale - scale) / targetScale);
  ApplyScale();
}

void PausePlayLevelItem::setRunningAnimation(bool running, Color active, Color inactive) {
  ONESTROKE_CHECK(imgAnimCircle);
  ONESTROKE_CHECK(imgBgCircle);
  imgAnimCircle->entity().SetActive(running);
  imgBgCircle->color = running ? active : inactive;
  imgAnimCircle->setRunningAnimation(running, active, inactive);
}

// Points the clone at its own ring and disc instead of the template's.
void PausePlayLevelItem::OnCloned(const CloneMap& map) {
  imgAnimCircle = map.Remap(imgAnimCircle);
  imgBgCircle = map.Remap(imgBgCircle);
}

}  // namespace onestroke
