// Switch: follows its saved flag, slides on a change, snaps when it becomes active.
#include "widgets/common/SwitchView.h"

#include <algorithm>

#include "platform/core/Check.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace onestroke {

// Keeps a switch's picture in step with a saved flag. A click or TriggerSwitch only writes the
// flag; the redraw comes back through the flag's change subscription to UpdateView, which compares
// it with isCurrentValue and either snaps or starts a slide. Both subscriptions last from OnEnable
// to OnDisable.
void SwitchView::OnEnable() {
  if (button) _clicked = button->onClick.Connect([this] { OnClick(); });
  if (!boolObject) {
    UpdateView();
    return;
  }
  _valueChanged = boolObject->OnDataChanged().Connect([this](bool) { UpdateView(); });
  // Copied before UpdateView so that the values match and the switch snaps into place instead of
  // sliding when it appears.
  isCurrentValue = boolObject->Value();
  UpdateView();
}

void SwitchView::OnDisable() {
  _clicked.Reset();
  _valueChanged.Reset();
}

void SwitchView::OnCloned(const CloneMap& map) {
  bgSwitch = map.Remap(bgSwitch);
  dotSwitch = map.Remap(dotSwitch);
  icon = map.Remap(icon);
  button = map.Remap(button);
}

bool SwitchView::IsInteractable() const { return !button || button->IsInteractable(); }

void SwitchView::UpdateView() {
  if (!boolObject) {
    Log::Warning("Bool Object = null! Cannot Update View In SwitchView", this);
    return;
  }
  const bool value = boolObject->Value();
  if (icon) icon->sprite = value ? iconOn : iconOff;
  if (value == isCurrentValue) {
    Snap(value);
    return;
  }
  if (_slide) StopRoutine(_slide);
  isCurrentValue = value;
  _slide = StartRoutine(IeSlide(value));
}

void SwitchView::Snap(bool on) {
  if (bgSwitch) bgSwitch->color = on ? bgColorSwitchOn : bgColorSwitchOff;
  if (dotSwitch) dotSwitch->anchoredPosition = on ? PosRight : PosLeft;
}

Routine SwitchView::IeSlide(bool toOn) {
  const Color fromColor = toOn ? bgColorSwitchOff : bgColorSwitchOn, toColor = toOn ? bgColorSwitchOn : bgColorSwitchOff;
  const Vec2 from = toOn ? PosLeft : PosRight, to = toOn ? PosRight : PosLeft;
  for (float elapsed = 0; elapsed <= totalTimeAnimSwitch;) {
    // Time is added before drawing, so the first frame already moves. With a total of 0.25 and
    // frames of 0.1, f goes 0.4, 0.8, then 1 by the clamp, which lands the knob exactly on its
    // end. A total of 0 gives f = 1 at once.
    elapsed += engine()->time().deltaTime;
    const float f = std::clamp(totalTimeAnimSwitch > 0 ? elapsed / totalTimeAnimSwitch : 1.f, 0.f, 1.f);
    if (bgSwitch) bgSwitch->color = Color::Lerp(fromColor, toColor, f);
    if (dotSwitch) dotSwitch->anchoredPosition = Vec2::Lerp(from, to, f);
    co_await NextFrame();
  }
  // Clears the handle so that the next UpdateView does not try to stop a finished routine.
  _slide = {};
}

void SwitchView::OnClick() {
  if (!IsInteractable()) return;
  ONESTROKE_CHECK(boolObject);
  boolObject->SetValue(!boolObject->Value());
  // Raised after the flag is written, so listeners read the new value, but without waiting for the
  // slide to end.
  switchDoneEvent.Raise();
}

// Unlike OnClick, this flips the flag even when the button is not interactable.
void SwitchView::TriggerSwitch() {
  ONESTROKE_CHECK(boolObject);
  Log::Info("Switch!", this);
  boolObject->SetValue(!boolObject->Value());
  switchDoneEvent.Raise();
}

}  // namespace onestroke
