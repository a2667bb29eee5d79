// Play feedback: which event plays which sound, which haptic and which message.
#include "app/PlayFeedback.h"

#include <functional>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "puzzle/play/GameView.h"
#include "puzzle/play/HintCaller.h"
#include "puzzle/session/GameStatusUpdater.h"
#include "widgets/localization/TextLocalizeStore.h"
#include "widgets/sound/BackgroundMusic.h"
#include "widgets/sound/SoundManager.h"
#include "widgets/sound/SoundRecipes.h"
#include "widgets/sound/VibrateManager.h"

namespace onestroke {

FeedbackFronts AddFeedbackManagers(Entity& root) {
  Engine& engine = *root.engine();
  PersistedValues& values = engine.Shared<PersistedValues>();
  SoundManagerEvent* soundFront = &engine.Shared<SoundManagerEvent>();
  VibrateManagerEvent* haptics = &engine.Shared<VibrateManagerEvent>();
  Entity* managers = root.CreateChild("Feedback");
  auto* soundManager = managers->AddComponent<SoundManager>();
  soundManager->soundManagerEvent = soundFront;
  soundManager->soundOnSwitch = &values.soundOnSwitch;
  soundManager->musicOnSwitch = &values.musicOnSwitch;
  auto* vibrateManager = managers->AddComponent<VibrateManager>();
  vibrateManager->vibrateManagerEvent = haptics;
  vibrateManager->vibrateOnSwitch = &values.vibrateOnSwitch;
  auto* music = managers->AddComponent<BackgroundMusic>();
  music->soundManagerEvent = soundFront;
  music->clip = engine.Shared<Audio>().Clip(sounds::kMusicLoop);
  return {soundFront, haptics, &engine.Shared<Audio>()};
}

void AddPlayFeedback(Entity& root, GameRun& run, MainScene& main) {
  const FeedbackFronts fronts = AddFeedbackManagers(root);
  SoundManagerEvent* soundFront = fronts.sounds;
  VibrateManagerEvent* haptics = fronts.haptics;
  Audio* audio = fronts.audio;

  auto play = [soundFront, audio](std::string clip) {
    return [soundFront, audio, clip] { soundFront->PlayEffect(audio->Clip(clip)); };
  };
  auto toast = [&run](const char* key) {
    return [&run, key] { run.toasts.InvokeEventShowToast(TextLocalizeStore::Shared().GetText(key)); };
  };
  GameView* gv = main.gameView;
  // Each connected way plays the next note of the scale, so a stroke climbs as it grows.
  auto connectNote = [soundFront, audio, gv] {
    const int step = static_cast<int>(gv->startEndVertsDrew.size() / 2) - 1;
    soundFront->PlayEffect(audio->Clip(sounds::ConnectNoteName(std::max(step, 0))));
  };
  struct Reaction {
    Event<>* event;
    std::vector<std::function<void()>> actions;
  };
  const std::vector<Reaction> reactions = {
      {&gv->onTouchDotEvent, {play(sounds::kTouchPop), [haptics] { haptics->selectionVibrate(); }}},
      {&gv->onWayConnectedEvent, {connectNote, [haptics] { haptics->lightImpactVibrate(); }}},
      {&gv->onWinLevelEvent, {play(sounds::kWinChord), [haptics] { haptics->successVibrate(); }}},
      {&gv->showDirectionGuideEvent,
       {play(sounds::kBlocked), [haptics] { haptics->warningVibrate(); }, toast("popups.guideDirectionMessage")}},
      {&main.hintCaller->actionCallHint, {play(sounds::kHintChime)}},
      {&main.hintCaller->callWhenNotEnoughHintCount, {play(sounds::kBlocked)}},
  };
  for (const Reaction& r : reactions)
    for (const auto& action : r.actions) r.event->Subscribe(action);
  gv->onRefusedMoveEvent.Subscribe([haptics](const LevelVertices&) { haptics->failureVibrate(); });
}

}  // namespace onestroke
