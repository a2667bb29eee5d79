// Button presses, clicks and their visual feedback.
#include "platform/ui/Button.h"

#include "platform/ui/Canvas.h"

namespace onestroke::ui {

// A press is tracked by two flags: `_pressed` drives the look and the up event, `_clickArmed`
// decides whether a later click counts. Release undoes the look for both a lifted finger and a
// disabled button.
bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(entity()); }

void Button::RefreshTint() {
  Graphic* graphic = targetGraphic ? targetGraphic : entity().GetComponent<Graphic>();
  if (!graphic) return;
  graphic->tint = !IsInteractable() ? disabledColor : _pressed ? pressedColor : normalColor;
}

void Button::OnPointerDown(const PointerEventData&) {
  _clickArmed = IsInteractable();
  if (!_clickArmed || _pressed) return;
  _pressed = true;
  if (pressedScale != 1) {
    // Saved at each press, so a scale changed between presses is restored correctly.
    _restScale = entity().transform.localScale;
    entity().transform.localScale = _restScale * pressedScale;
  }
  RefreshTint();
  onPointerDown.Raise();
}

void Button::Release() {
  if (!_pressed) return;
  _pressed = false;
  if (pressedScale != 1) entity().transform.localScale = _restScale;
  RefreshTint();
}

void Button::OnPointerUp(const PointerEventData&) {
  if (!_pressed) return;
  // Released first, so handlers of onPointerUp already see isPressed() false.
  Release();
  onPointerUp.Raise();
}

void Button::OnPointerClick(const PointerEventData&) {
  const bool armed = _clickArmed;
  // Cleared before raising, so one press yields at most one click.
  _clickArmed = false;
  if (armed && IsInteractable()) onClick.Raise();
}

void Button::OnDisable() {
  _clickArmed = false;
  // Restores the look without raising onPointerUp.
  Release();
}

}  // namespace onestroke::ui
