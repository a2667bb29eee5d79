// The version prompt's setup, link and arrow animation.
#include "services/versionmove/PopupAskToNewVersion.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace onestroke {

namespace {

// Runs the prompt that sends players to a new app. Setup stores the answer, which OpenNewVersion
// and Close read later, and measures the arrow's path, which Update uses to fade the arrow as it
// loops from its start to its target. Setup must therefore come before the prompt is used.
constexpr float kArrivedDistance = 2;  // canvas units

}  // namespace

void PopupAskToNewVersion::RequiredBindings(BindingCheck& check) const {
  check(btnClose, "btnClose");
  check(arrow, "arrow");
  check(arrowTF, "arrowTF");
  check(arrowPos1, "arrowPos1");
  check(arrowPos2, "arrowPos2");
}

void PopupAskToNewVersion::Setup(const MoveNewVersion& version) {
  newVersion = version;  // kept first: it decides whether the prompt may close
  if (!HasRequiredBindings()) return;
  arrowTF->anchoredPosition = arrowPos1->anchoredPosition;
  distanceBetwen2Pos = (arrowPos2->anchoredPosition - arrowPos1->anchoredPosition).Length();
  btnClose->entity().SetActive(version.is_cancelable);
}

void PopupAskToNewVersion::OpenNewVersion() {
  const std::string& link = Runtime::Device().IsAndroidLike() ? newVersion.android_url : newVersion.ios_url;
  if (!Runtime::Device().OpenUrl(link)) Log::Warning("The new version's link cannot be opened: " + link, this);
}

// Only forced and not cancelable together block closing. An unforced answer that is not cancelable
// hides the button, yet a call to Close still works.
void PopupAskToNewVersion::Close() {
  if (newVersion.is_force_update && !newVersion.is_cancelable) return;
  Popup::Close();
}

void PopupAskToNewVersion::Update(float dt) {
  const Vec2 target = arrowPos2->anchoredPosition;
  const Vec2 toTarget = target - arrowTF->anchoredPosition;
  const float d = toTarget.Length();
  // Leaving early here also keeps d above 2, so the division by d below cannot be by zero.
  if (d <= kArrivedDistance) {
    arrowTF->anchoredPosition = arrowPos1->anchoredPosition;
    return;
  }
  // Capped at d so that a long frame lands on the target instead of passing it. At speed 120 and
  // dt 0.05 the step is 6 units.
  const float step = std::min(d, arrowSpeed * dt);
  arrowTF->anchoredPosition = arrowTF->anchoredPosition + toTarget * (step / d);
  // Opacity falls from 1 at the start towards 0.33 near the target: with 200 units between the
  // positions and 50 left, 0.33 + 0.67 * 0.25 is about 0.5. Coinciding positions would divide by
  // zero, hence the test.
  if (distanceBetwen2Pos > 0) {
    arrow->color.a = 0.33f + 0.67f * std::clamp(d / distanceBetwen2Pos, 0.f, 1.f);
  }
}

}  // namespace onestroke
