// The vibration manager, its switch and its shared front.
#include "widgets/sound/VibrateManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Runtime.h"

namespace onestroke {

// Turns vibration requests into effects on the engine's shared Haptics. The front passes each
// request to its registered manager, and can first step a medium or heavy impact down one level on
// an iPhone. In the manager, typed effects need a flag that follows the saved switch, while the
// two plain vibrations skip it. Registration happens in the manager's Init, and with no manager
// registered the front drops requests.
void AbstractVibrateManager::PlayAlways(HapticEffect effect) {
  Engine* e = engine() ? engine() : Engine::Current();
  if (e) e->Shared<Haptics>().Play(effect);
}

// Init comes before the flag is read: the flag starts false, and Init is what copies the saved
// value into it.
void AbstractVibrateManager::PlayTyped(HapticEffect effect) {
  if (!_initialized) Init();
  if (_isVibrateOn) PlayAlways(effect);
}

void VibrateManager::Init() {
  AbstractVibrateManager::Init();
  if (vibrateManagerEvent)
    vibrateManagerEvent->Register(this);
  else
    Log::Warning("vibrate manager has no front to register with", this);
  // The flag keeps its initial false here, unlike a missing sound switch, which counts as on. The
  // front is already registered, so plain vibrations still work.
  if (!vibrateOnSwitch) {
    Log::Warning("vibrate manager has no switch: typed haptics stay off", this);
    return;
  }
  _switched = vibrateOnSwitch->OnDataChanged().Connect([this](bool isOn) { SetIsVibrateOn(isOn); });
  SetIsVibrateOn(vibrateOnSwitch->Value());
}

void VibrateManager::OnDestroy() {
  _switched.Reset();
  if (vibrateManagerEvent) vibrateManagerEvent->Unregister(this);
}

void VibrateManagerEvent::Unregister(IVibrateManager* manager) {
  if (vibrateManager == manager) vibrateManager = nullptr;
}

bool VibrateManagerEvent::LighterImpacts() const {
  // Both conditions must hold; with the option off, impacts go through unchanged on an iPhone too.
  return isIosShouldImpactLighterAndroid && Runtime::Device().Kind() == PlatformKind::IPhone;
}

void VibrateManagerEvent::defaultVibrate() {
  if (vibrateManager) vibrateManager->defaultVibrate();
}
void VibrateManagerEvent::Vibrate() {
  if (vibrateManager) vibrateManager->Vibrate();
}
void VibrateManagerEvent::selectionVibrate() {
  if (vibrateManager) vibrateManager->selectionVibrate();
}
void VibrateManagerEvent::failureVibrate() {
  if (vibrateManager) vibrateManager->failureVibrate();
}
void VibrateManagerEvent::warningVibrate() {
  if (vibrateManager) vibrateManager->warningVibrate();
}
void VibrateManagerEvent::successVibrate() {
  if (vibrateManager) vibrateManager->successVibrate();
}
void VibrateManagerEvent::lightImpactVibrate() {
  if (vibrateManager) vibrateManager->lightImpactVibrate();
}

void VibrateManagerEvent::mediumImpactVibrate() {
  if (!vibrateManager) return;
  if (LighterImpacts())
    vibrateManager->lightImpactVibrate();
  else
    vibrateManager->mediumImpactVibrate();
}

void VibrateManagerEvent::heavyImpactVibrate() {
  if (!vibrateManager) return;
  if (LighterImpacts())
    vibrateManager->mediumImpactVibrate();
  else
    vibrateManager->heavyImpactVibrate();
}

}  // namespace onestroke
