// Filling the pack list and the daily-challenge entry.
#include "screens/packs/PopupListPacks.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "progress/scores/ILevelScores.h"
#include "puzzle/session/GameViewInstance.h"
#include "screens/ingame/DailyChallengeEntry.h"

namespace onestroke {

void PopupListPacks::Open() {
  Popup::Open();
  if (packItemTemplate) packItemTemplate->entity().SetActive(false);
  ShowListPack();
}

void PopupListPacks::ShowListPack() {
  if (!packItemTemplate || !gameViewInstance) {
    Log::Warning("PopupListPacks is missing its tile template or the game session", this);
    return;
  }
  _pooler.InActiveAll();
  const std::vector<PackPtr>& packs = gameViewInstance->listPacks().Packs();
  // The last open pack before the first locked one: the pack to play for every locked pack after it.
  LockedPackInfo blocked;
  for (size_t i = 0; i < packs.size(); ++i) {
    PackItemUI* tile = _pooler.GetObj(packItemTemplate, containerTF);
    tile->entity().name = "Pack:" + packs[i]->GetId();
    tile->entity().transform.localPosition = {};
    tile->entity().transform.localScale = {1, 1};
    tile->Setup(static_cast<int>(i), packs[i], i > 0 ? packs[i - 1] : nullptr);
    tile->SetActionPackCallBack(&actionOpenPack, &actionLockedPack);
    if (!tile->isPackOpen && blocked.toPlay.empty() && i > 0) {
      const PackPtr& before = packs[i - 1];
      const int won = tile->levelScoreStore ? tile->levelScoreStore->GetLevelCountPassedOfPack(before->GetId()) : 0;
      blocked.toPlay = before->GetPackName();
      blocked.winsNeeded = std::max(0, before->CountLevels() - kUnlockSlack - won);
    }
    tile->lockedInfo = blocked;
    tile->lockedInfo.locked = packs[i]->GetPackName();
    tile->lockedInfo.opensTapped = i > 0 && packs[i - 1]->GetPackName() == blocked.toPlay;
  }
}

void PopupListPacks::dailyChallengeTapClick() {
  PointCalendarAtToday(currentChallengeMonth, currentChallengeDay, gameViewInstance);
  dailyChallengeTapEvent.Raise();
}

}  // namespace onestroke
