// An animated on/off switch bound to a saved flag: the knob slides and the track changes colour.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/SpriteRenderer.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

namespace ui {
class Image;
class Button;
class RectTransform;
}  // namespace ui

class SwitchView : public ComponentOf<SwitchView> {
 public:
  IValueRef<bool>* boolObject = nullptr;
  Event<> switchDoneEvent;
  ui::Image* bgSwitch = nullptr;          // the track
  ui::RectTransform* dotSwitch = nullptr; // the knob
  ui::Button* button = nullptr;           // the switch's own pointer clicks and interactable flag
  Vec2 PosLeft;                           // knob's anchored positions for off and on
  Vec2 PosRight;
  Color bgColorSwitchOff{0.8f, 0.8f, 0.82f, 1};
  Color bgColorSwitchOn{0.3f, 0.78f, 0.45f, 1};
  float totalTimeAnimSwitch = 0.25f;
  // The row's icon, when it has a picture for each state (a speaker crossed out while the sound is off).
  ui::Image* icon = nullptr;
  Sprite iconOn, iconOff;
  bool isCurrentValue = false;

  void OnEnable() override;
  void OnDisable() override;
  void TriggerSwitch();
  bool IsInteractable() const;
  void OnCloned(const CloneMap& map) override;

 private:
  void UpdateView();
  void Snap(bool on);
  void OnClick();
  Routine IeSlide(bool toOn);
  RoutineHandle _slide;
  Subscription _clicked;
  Subscription _valueChanged;
};

}  // namespace onestroke
