// What follows a pack's last unwon level.
#include "app/PackProgression.h"

#include <algorithm>

#include "app/GameRun.h"
#include "platform/core/Log.h"
#include "screens/packs/PopupGameComplete.h"
#include "screens/popups/Popup.h"

namespace onestroke {
void ContinueAfterPackComplete(GameRun& run, Popup* message, PopupGameComplete* gameComplete) {
  GameViewInstance& session = run.session;
  const PackPtr done = session.CurrentPack();
  const auto& packs = session.listPacks().Packs();
  if (!done || std::find(packs.begin(), packs.end(), done) == packs.end()) return;  // a level opened on its own (tools)
  int levelsWon = 0;
  PackPtr next;
  LevelPtr open;
  for (const PackPtr& pack : packs)
    for (int i = 0; i < pack->CountLevels(); ++i) {
      const LevelPtr level = pack->GetLevelData(i);
      if (!level) continue;
      if (session.IsWon(*level))
        ++levelsWon;
      else if (!open) {
        next = pack;
        open = level;
      }
    }
  if (!open) {
    // The end of the game: the level just won comes back whole, so the board never stays blank.
    Log::Info("Every pack is complete");
    session.ReloadLevel();
    if (gameComplete)
      gameComplete->Show(levelsWon, static_cast<int>(packs.size()));
    else
      Log::Warning("No closing screen to show");
    return;
  }
  if (message)
    message->Open();
  else
    Log::Warning("No pack-complete message to show");
  session.OpenLevel(next, open);
}

void PackCompleteListener::OnEnable() {
  GameRun* r = run;
  Popup* popup = message;
  PopupGameComplete* closing = gameComplete;
  _packComplete = run->session.onTriggerNextButPassedAllLevelInPack.Connect(
      [r, popup, closing] { ContinueAfterPackComplete(*r, popup, closing); });
}

void PackCompleteListener::OnDisable() { _packComplete.Reset(); }

}  // namespace onestroke
