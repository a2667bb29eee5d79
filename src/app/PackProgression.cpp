// What follows a pack's last unwon level.
#include "app/PackProgression.h"

#include <algorithm>

#include "app/GameRun.h"
#include "platform/core/Log.h"
#include "screens/popups/Popup.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {
void ContinueAfterPackComplete(GameRun& run, Popup* message) {
  GameViewInstance& session = run.session;
  const PackPtr done = session.CurrentPack();
  const auto& packs = session.listPacks().Packs();
  const auto at = std::find(packs.begin(), packs.end(), done);
  if (!done || at == packs.end()) return;  // a level opened on its own (tools) is no pack to finish
  if (at + 1 == packs.end()) {
    // The end of the game: the level just won comes back whole, so the board never stays blank.
    Log::Info("Every pack is complete");
    run.toasts.InvokeEventShowToast(TextLocalizeStore::Shared().GetText("play.gameCompleteMessage"));
    session.ReloadLevel();
    return;
  }
  if (message)
    message->Open();
  else
    Log::Warning("No pack-complete message to show");

  const PackPtr& next = *(at + 1);
  LevelPtr open;
  for (int i = 0; i < next->CountLevels() && !open; ++i) {
    LevelPtr level = next->GetLevelData(i);
    if (level && !session.IsWon(*level)) open = level;
  }
  if (!open) open = next->GetLevelData(0);
  if (open) session.OpenLevel(next, open);
}

void PackCompleteListener::OnEnable() {
  GameRun* r = run;
  Popup* popup = message;
  _packComplete =
      run->session.onTriggerNextButPassedAllLevelInPack.Connect([r, popup] { ContinueAfterPackComplete(*r, popup); });
}

void PackCompleteListener::OnDisable() { _packComplete.Reset(); }

}  // namespace onestroke
