// Filling the pack list and the daily-challenge entry.
#include "screens/packs/PopupListPacks.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "progress/scores/ILevelScores.h"
#include "puzzle/session/GameViewInstance.h"
#include "screens/ingame/DailyChallengeEntry.h"

namespace onestroke {

void PopupListPacks::Open() {
  Popup::Open();
  if (packItemTemplate) packItemTemplate->entity().SetActive(false);
  ShowListPack();
  ScrollToCurrentPack();
}

// The current pack's tile at the top of the window (as far as the list goes), on the list's own margin.
void PopupListPacks::LateUpdate(float /*dt*/) {
  if (_scrollPending) ScrollToCurrentPack();
}

void PopupListPacks::ScrollToCurrentPack() {
  if (!scrollRect || !scrollRect->content || !gameViewInstance) return;
  ui::RectTransform* content = scrollRect->content;
  ui::RectTransform* window = scrollRect->viewport ? scrollRect->viewport : ui::RectOf(scrollRect->entity());
  if (!window) return;
  ui::UpdateLayout(content->entity());
  window->SyncWithAncestors();
  content->SyncWithAncestors();
  const PackPtr current = gameViewInstance->CurrentPack();
  const std::vector<PackItemUI*> tiles = Tiles();
  const auto at = std::find_if(tiles.begin(), tiles.end(), [&](const PackItemUI* t) { return t->currPack == current; });
  const Rect view = window->WorldRect(), whole = content->WorldRect();
  // Opened before the window had its size (the first opening), the list is placed once it has one.
  _scrollPending = view.height <= 0;
  if (_scrollPending) return;
  const float hidden = whole.height - view.height;
  if (at == tiles.end() || hidden <= 0) {
    scrollRect->SetVerticalNormalizedPosition(1);
    return;
  }
  // From the topmost tile's top (the list's own margin above it stays) to this tile's top.
  float firstTop = -1e9f, lastTop = 1e9f;
  for (const PackItemUI* t : tiles) {
    const Rect r = ui::RectOf(t->entity())->WorldRect();
    firstTop = std::max(firstTop, r.y + r.height);
    lastTop = std::min(lastTop, r.y + r.height);
  }
  // Tiles just taken from the pool stand on one another until the list's layout has placed them.
  _scrollPending = tiles.size() > 1 && firstTop - lastTop < 1;
  if (_scrollPending) return;
  const Rect tile = ui::RectOf((*at)->entity())->WorldRect();
  const float below = firstTop - (tile.y + tile.height);
  scrollRect->StopMovement();
  scrollRect->SetVerticalNormalizedPosition(1 - std::clamp(below, 0.f, hidden) / hidden);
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
