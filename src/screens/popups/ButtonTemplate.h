// Reusable button behaviours: a button's ButtonTemplateHelper hands its presses to shared behaviour
// assets (the press sound, the press-scale animation).
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/ui/PointerEvents.h"

namespace onestroke {

namespace ui {
class Button;
}

class ButtonTemplateHelper;

// A shared behaviour asset; one asset serves every button that lists it.
class ButtonTemplateElement {
 public:
  virtual ~ButtonTemplateElement() = default;
  virtual void OnPointerDown(ButtonTemplateHelper& /*button*/) {}
  virtual void OnPointerUp(ButtonTemplateHelper& /*button*/) {}
  virtual void OnPointerClick(ButtonTemplateHelper& /*button*/) {}
  virtual void OnViewDisable(ButtonTemplateHelper& /*button*/) {}
};

// On a button's entity: forwards the pointer-down, pointer-up and click it hears to `elements`, in order.
class ButtonTemplateHelper : public ComponentOf<ButtonTemplateHelper>,
                             public ui::IPointerDownHandler,
                             public ui::IPointerUpHandler,
                             public ui::IPointerClickHandler {
 public:
  std::vector<ButtonTemplateElement*> elements;  // shared assets, outliving the button

  void TriggerOnPointDown();
  void TriggerOnPointUp();
  void TriggerOnPointClick();
  // The button's own interactable flag (and the groups above it); true without a button.
  bool Interactable();
  void SetInteractable(bool interactable);

  void OnPointerDown(const ui::PointerEventData&) override { TriggerOnPointDown(); }
  void OnPointerUp(const ui::PointerEventData&) override { TriggerOnPointUp(); }
  void OnPointerClick(const ui::PointerEventData&) override { TriggerOnPointClick(); }
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

  // The press-scale animation's state, kept by each button rather than by the shared asset.
  std::optional<Vec2> defaultScale;  // resting scale, captured at the first press
  RoutineHandle coZoom{};            // the running scale animation

 private:
  ui::Button* Selectable();
  ui::Button* _selectable = nullptr;  // looked up on first use
  bool _lookedUp = false;
};

// Raises `playSoundEvent` when an interactable button is pressed.
class PlaySoundButtonTemplate final : public ButtonTemplateElement {
 public:
  Event<> playSoundEvent;
  void OnPointerDown(ButtonTemplateHelper& button) override;
};

// A scale factor over time, linear between its keys (time in seconds, ascending).
struct ScaleCurve {
  struct Key {
    float time;
    float value;
  };
  std::vector<Key> keys;
  float Evaluate(float time) const;
  float LastTime() const { return keys.empty() ? 0.f : keys.back().time; }
};

// Scales a pressed button along `curve`. Each button keeps its own resting scale and its own running
// animation, so one asset can serve many buttons: a press never takes another button's resting scale,
// and one button's release never stops another's animation.
class ScaleAnimButtonTemplate final : public ButtonTemplateElement {
 public:
  ScaleCurve curve;
  bool resetWhenPointerUp = true;

  void OnPointerDown(ButtonTemplateHelper& button) override;
  void OnPointerUp(ButtonTemplateHelper& button) override;
  void OnViewDisable(ButtonTemplateHelper& button) override;

  // The scale factor the animation ends on.
  float EndValue() const { return curve.Evaluate(curve.LastTime()); }

 private:
  Routine IeZoom(ButtonTemplateHelper& button) const;
};

}  // namespace onestroke
