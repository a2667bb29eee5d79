// Play feedback: which event plays which sound, which haptic and which message.
#include "app/PlayFeedback.h"

#include <algorithm>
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

// Wires play events to sounds, haptics and toasts through shared front objects. AddPlayFeedback
// runs first to last: it has the managers built on one child entity and linked to the fronts, then
// subscribes the board's reactions, then the guide's and the hint button's. The reactions hold
// only the fronts, so a play field elsewhere can use AddBoardFeedback alone with fronts of its
// own. The root must already belong to an engine, because the shared objects are fetched from it.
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

namespace {

struct Reaction {
  Event<>* event;
  std::vector<std::function<void()>> actions;
};

// Subscribes each action separately and keeps no handle, so binding the same table twice would
// subscribe its actions twice.
void Bind(const std::vector<Reaction>& reactions) {
  for (const Reaction& r : reactions)
    for (const auto& action : r.actions) r.event->Subscribe(action);
}

// The returned action holds its own copy of the fronts and the clip name, since it runs long after
// this call returns. The clip is looked up at each firing, so the audio object must still exist
// then.
std::function<void()> Play(const FeedbackFronts& f, std::string clip) {
  return [f, clip] { f.sounds->PlayEffect(f.audio->Clip(clip)); };
}

}  // namespace

void AddBoardFeedback(const FeedbackFronts& f, GameView& field) {
  VibrateManagerEvent* haptics = f.haptics;
  GameView* gv = &field;
  auto connectNote = [f, gv] {
    // The note index counts from zero: the first line drawn gives 0, the fifth gives 4. The lower
    // bound keeps it at 0 if the model reports no lines.
    f.sounds->PlayEffect(f.audio->Clip(sounds::ConnectNoteName(std::max(gv->Model().LinesDrawn() - 1, 0))));
  };
  Bind({
      {&gv->onTouchDotEvent, {Play(f, sounds::kTouchPop), [haptics] { haptics->selectionVibrate(); }}},
      {&gv->onWayConnectedEvent, {connectNote, [haptics] { haptics->lightImpactVibrate(); }}},
      {&gv->onWinLevelEvent, {Play(f, sounds::kWinChord), [haptics] { haptics->successVibrate(); }}},
      {&gv->onStrokeStuckEvent, {Play(f, sounds::kBlocked), [haptics] { haptics->warningVibrate(); }}},
  });
  // This event passes the refused vertices, so it can't go in the table, which takes only events
  // without arguments. The handler ignores them.
  gv->onRefusedMoveEvent.Subscribe([haptics](const LevelVertices&) { haptics->failureVibrate(); });
}

void AddPlayFeedback(Entity& root, GameRun& run, MainScene& main) {
  const FeedbackFronts fronts = AddFeedbackManagers(root);
  AddBoardFeedback(fronts, *main.gameView);
  VibrateManagerEvent* haptics = fronts.haptics;
  // The text is looked up when the event fires, not here at setup. Only the key's pointer is
  // captured, so pass string literals.
  auto toast = [&run](const char* key) {
    return [&run, key] { run.toasts.InvokeEventShowToast(TextLocalizeStore::Shared().GetText(key)); };
  };
  Bind({
      {&main.gameView->showDirectionGuideEvent,
       {Play(fronts, sounds::kBlocked), [haptics] { haptics->warningVibrate(); }, toast("popups.guideDirectionMessage")}},
      {&main.hintCaller->actionCallHint, {Play(fronts, sounds::kHintChime)}},
      {&main.hintCaller->callWhenNotEnoughHintCount, {Play(fronts, sounds::kBlocked)}},
  });
}

}  // namespace onestroke
