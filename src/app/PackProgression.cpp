// What follows a pack's last unwon level.
#include "app/PackProgression.h"

#include <algorithm>

#include "app/GameRun.h"
#include "platform/core/Log.h"
#include "widgets/common/TextFormatView.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {
void ContinueAfterPackComplete(GameRun& run) {
  GameViewInstance& session = run.session;
  const PackPtr done = session.CurrentPack();
  const auto& packs = session.listPacks().Packs();
  const auto at = std::find(packs.begin(), packs.end(), done);
  if (!done || at == packs.end()) return;  // a level opened on its own (tools) is no pack to finish
  run.toasts.InvokeEventShowToast(
      FillPlaceholders(TextLocalizeStore::Shared().GetText("popups.packCompleteMessage"), {done->GetPackName()}));

  if (at + 1 == packs.end()) {
    Log::Info("Every pack is complete");
    return;
  }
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
  if (!run) {
    Log::Warning("PackCompleteListener has no game run", this);
    return;
  }
  GameRun* r = run;
  _packComplete = run->session.onTriggerNextButPassedAllLevelInPack.Connect([r] { ContinueAfterPackComplete(*r); });
}

void PackCompleteListener::OnDisable() { _packComplete.Reset(); }

}  // namespace onestroke
