// A pressable interface element: pointer down, up and click events, an interactable flag, feedback.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace onestroke::ui {

class Button : public ComponentOf<Button>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  bool interactable = true;
  Event<> onPointerDown;  // a finger pressed the button
  Event<> onPointerUp;    // that finger lifted (or started dragging what is under the button)
  Event<> onClick;        // pressed and released on the button

  Graphic* targetGraphic = nullptr;  // tinted to show the state; a graphic on the button's entity when unset
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float pressedScale = 1;  // local scale factor while pressed; 1 leaves the scale alone

  // The button's own flag and every canvas group above it.
  bool IsInteractable() const;
  bool isPressed() const { return _pressed; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;

  void OnEnable() override { RefreshTint(); }
  void LateUpdate(float /*dt*/) override { RefreshTint(); }  // follows changes of `interactable`
  void OnDisable() override;  // a press does not survive deactivation
  void OnCloned(const CloneMap& map) override { targetGraphic = map.Remap(targetGraphic); }

 private:
  void RefreshTint();
  void Release();

  bool _pressed = false;
  bool _clickArmed = false;  // the last press was taken while interactable
  Vec2 _restScale{1, 1};  // local scale before the press
};

}  // namespace onestroke::ui
