// Button behaviours: dispatch to the shared assets, the press sound and the press-scale animation.
#include "screens/popups/ButtonTemplate.h"


#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"

namespace onestroke {

// Passes a button's pointer events to the behaviour assets in its list, in order, each call
// handing over the button so that the resting scale and running animation stay with it and not in
// the shared asset. A press raises the sound asset's event and starts the scale asset's coroutine
// along its curve. The button component is looked up once, and finding none is remembered too.
ui::Button* ButtonTemplateHelper::Selectable() {
  if (!_lookedUp) {
    _selectable = entity().GetComponent<ui::Button>();
    _lookedUp = true;
  }
  return _selectable;
}

bool ButtonTemplateHelper::Interactable() {
  ui::Button* button = Selectable();
  return !button || button->IsInteractable();
}

void ButtonTemplateHelper::SetInteractable(bool interactable) {
  if (ui::Button* button = Selectable()) button->interactable = interactable;
}

void ButtonTemplateHelper::TriggerOnPointDown() {
  for (ButtonTemplateElement* e : elements) e->OnPointerDown(*this);
}

void ButtonTemplateHelper::TriggerOnPointUp() {
  for (ButtonTemplateElement* e : elements) e->OnPointerUp(*this);
}

void ButtonTemplateHelper::TriggerOnPointClick() {
  for (ButtonTemplateElement* e : elements) e->OnPointerClick(*this);
}

void ButtonTemplateHelper::OnDisable() {
  for (ButtonTemplateElement* e : elements) e->OnViewDisable(*this);
}

void ButtonTemplateHelper::OnCloned(const CloneMap&) {
  // A copy finds its own button, and has not been pressed yet.
  _selectable = nullptr;
  // Must be cleared with the pointer: left true, Selectable would return null without looking.
  _lookedUp = false;
  defaultScale.reset();
  coZoom = {};
}

void PlaySoundButtonTemplate::OnPointerDown(ButtonTemplateHelper& button) {
  if (button.Interactable()) playSoundEvent.Raise();
}

// Holds the end values outside the keys: with keys (0, 1) and (0.1, 0.9), time 0.05 gives 0.95 and
// time 1 gives 0.9.
float ScaleCurve::Evaluate(float time) const {
  if (keys.empty()) return 1;
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    // The first key not before the time ends its segment, which is why the keys must ascend.
    if (time > keys[i].time) continue;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    const float span = b.time - a.time;
    return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
  }
  return keys.back().value;
}

void ScaleAnimButtonTemplate::OnPointerDown(ButtonTemplateHelper& button) {
  if (!button.Interactable() || !button.isActiveAndEnabled()) return;
  // Stops the previous run first, or two routines would write the same scale.
  button.StopRoutine(button.coZoom);
  button.coZoom = button.StartRoutine(IeZoom(button));
}

Routine ScaleAnimButtonTemplate::IeZoom(ButtonTemplateHelper& button) const {
  Transform& transform = button.entity().transform;
  // Captured once and kept, since a later press may come mid-animation and would take a scaled
  // size for the resting one.
  if (!button.defaultScale) button.defaultScale = transform.localScale;
  const Vec2 rest = *button.defaultScale;
  const float last = curve.LastTime();
  float t = 0;
  while (t < last) {
    transform.localScale = rest * curve.Evaluate(t);
    co_await NextFrame();
    t += button.entity().engine() ? button.entity().engine()->time().deltaTime : 0.f;
  }
  // The loop ends without drawing the last key, so its value is set here; it stays until a release
  // or disable resets it.
  transform.localScale = rest * curve.Evaluate(last);
}

void ScaleAnimButtonTemplate::OnPointerUp(ButtonTemplateHelper& button) {
  if (!resetWhenPointerUp) return;
  button.StopRoutine(button.coZoom);
  button.coZoom = {};
  if (button.defaultScale) button.entity().transform.localScale = *button.defaultScale;
}

void ScaleAnimButtonTemplate::OnViewDisable(ButtonTemplateHelper& button) {
  // Applies whatever resetWhenPointerUp says, so a button hidden while pressed does not come back
  // at its pressed size.
  if (button.defaultScale) button.entity().transform.localScale = *button.defaultScale;
}

}  // namespace onestroke
