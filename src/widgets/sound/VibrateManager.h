// Vibration and typed haptics, switched by a saved flag, reached through a shared front.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/haptics/Haptics.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

class IVibrateManager {
 public:
  virtual ~IVibrateManager() = default;
  virtual void defaultVibrate() = 0;
  virtual void Vibrate() = 0;
  virtual void selectionVibrate() = 0;
  virtual void failureVibrate() = 0;
  virtual void warningVibrate() = 0;
  virtual void successVibrate() = 0;
  virtual void lightImpactVibrate() = 0;
  virtual void mediumImpactVibrate() = 0;
  virtual void heavyImpactVibrate() = 0;
};

// The two plain vibrations always play; the typed haptics only while vibration is on.
class AbstractVibrateManager : public Component, public IVibrateManager {
 public:
  virtual void Init() { _initialized = true; }

  void defaultVibrate() override { PlayAlways(HapticEffect::DeviceDefault); }
  void Vibrate() override { PlayAlways(HapticEffect::Plain); }
  void selectionVibrate() override { PlayTyped(HapticEffect::Selection); }
  void failureVibrate() override { PlayTyped(HapticEffect::Failure); }
  void warningVibrate() override { PlayTyped(HapticEffect::Warning); }
  void successVibrate() override { PlayTyped(HapticEffect::Success); }
  void lightImpactVibrate() override { PlayTyped(HapticEffect::LightImpact); }
  void mediumImpactVibrate() override { PlayTyped(HapticEffect::MediumImpact); }
  // Plays a medium impact, the same as mediumImpactVibrate.
  void heavyImpactVibrate() override { PlayTyped(HapticEffect::MediumImpact); }

  void Awake() override { Init(); }

 protected:
  bool IsVibrateOn() const { return _isVibrateOn; }
  void SetIsVibrateOn(bool isOn) { _isVibrateOn = isOn; }

  bool _initialized = false;
  bool _isVibrateOn = false;

 private:
  void PlayAlways(HapticEffect effect);
  void PlayTyped(HapticEffect effect);
};

class VibrateManagerEvent;

class VibrateManager final : public ComponentOf<VibrateManager, AbstractVibrateManager> {
 public:
  VibrateManagerEvent* vibrateManagerEvent = nullptr;
  IValueRef<bool>* vibrateOnSwitch = nullptr;

  // Registers with the front and follows the switch.
  void Init() override;
  void OnDestroy() override;

 private:
  Subscription _switched;
};

// The shared front every screen calls: forwards to the registered manager, or does nothing.
// On an iPhone it can play the impacts one step lighter, iPhone taps being stronger than Android ones.
class VibrateManagerEvent final : public IVibrateManager {
 public:
  void Register(IVibrateManager* manager) { vibrateManager = manager; }
  // Forgets `manager` if it is the registered one (a destroyed manager must not be called).
  void Unregister(IVibrateManager* manager);

  void defaultVibrate() override;
  void Vibrate() override;
  void selectionVibrate() override;
  void failureVibrate() override;
  void warningVibrate() override;
  void successVibrate() override;
  void lightImpactVibrate() override;
  void mediumImpactVibrate() override;
  void heavyImpactVibrate() override;

  bool isIosShouldImpactLighterAndroid = false;
  IVibrateManager* vibrateManager = nullptr;  // run-time only

 private:
  bool LighterImpacts() const;
};

}  // namespace onestroke
