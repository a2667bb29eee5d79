// A pack tile and the unlock rule.
#include "screens/packs/PackItemUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"
#include "puzzle/level/LevelDataObject.h"
#include "screens/packs/PacksColorStore.h"

namespace onestroke {

// Decides whether a pack is open and keeps one tile in step with that rule and with the player's
// wins. Setup stores the pack and its predecessor and calls RefreshUI, which works out isPackOpen
// and paints the tile; a tap then raises the open or the locked event by that stored flag. With
// the slack of five, a previous pack of 30 levels opens the next at 25 wins, and one of five or
// fewer levels asks for none.
bool IsPackOpen(const LevelDataObject& pack, const LevelDataObject* previousPack, ILevelScores& scores) {
  if (!pack.isNeedPassPreviousPack || !previousPack) return true;
  return scores.GetLevelCountPassedOfPack(previousPack->GetId()) >= previousPack->CountLevels() - kUnlockSlack;
}

void PackItemUI::RequiredBindings(BindingCheck& check) const {
  check(tvPack, "tvPack");
  check(tvLevelPassed, "tvLevelPassed");
  check(imgLock, "imgLock");
  check(bgItem, "bgItem");
  check(imgHeaderItem, "imgHeaderItem");
  check(imgPassedPack, "imgPassedPack");
}

void PackItemUI::Setup(int tileIndex, PackPtr pack, PackPtr previous) {
  index = tileIndex;
  currPack = std::move(pack);
  previousPack = std::move(previous);
  RefreshUI();
  Active();
}

// The events are borrowed, not owned, and must outlive their use by the tile.
void PackItemUI::SetActionPackCallBack(Event<const PackPtr&>* actionOpen, Event<const LockedPackInfo&>* actionLocked) {
  actionOpenPack = actionOpen;
  actionLockedPack = actionLocked;
}

void PackItemUI::OnClickPack() {
  if (!currPack) return;
  // Uses the answer of the last RefreshUI, so after a win the tile must be refreshed before a tap
  // can open a newly unlocked pack.
  if (isPackOpen) {
    if (ONESTROKE_BOUND(actionOpenPack)) actionOpenPack->Raise(currPack);
    return;
  }
  if (ONESTROKE_BOUND(actionLockedPack)) actionLockedPack->Raise(lockedInfo);
}

int PackItemUI::Passed() const {
  if (!currPack) return 0;
  ONESTROKE_CHECK(levelScoreStore, 0);
  return levelScoreStore->GetLevelCountPassedOfPack(currPack->GetId());
}

// Capped so that a count above the pack's size, say 32 wins for 30 levels, still reads 30/30.
int PackItemUI::ProgressShown() const { return currPack ? std::min(Passed(), currPack->CountLevels()) : 0; }

// Compares with >= so that such a surplus still counts as completed.
bool PackItemUI::IsCompleted() const { return currPack && Passed() >= currPack->CountLevels(); }

void PackItemUI::RefreshUI() {
  if (!currPack || !HasRequiredBindings()) return;
  colorHeader = _packsColorStore ? _packsColorStore->TakeColor(index) : Color::White();
  colorBg = colorHeader.WithAlpha(0.25f);
  tvPack->text = currPack->GetPackName();
  bgItem->color = colorBg;
  imgHeaderItem->color = colorHeader;
  // Without a score store there is nothing to judge by, and the pack counts as open.
  isPackOpen = !ONESTROKE_BOUND(levelScoreStore) || IsPackOpen(*currPack, previousPack.get(), *levelScoreStore);
  imgLock->entity().SetActive(!isPackOpen);
  tvLevelPassed->entity().SetActive(true);  // a locked pack shows its size too
  tvLevelPassed->text = fmt::format("{0}/{1}", ProgressShown(), currPack->CountLevels());
  imgPassedPack->entity().SetActive(IsCompleted());
}

void PackItemUI::OnEnable() {
  // The button is looked up on the tile's own entity rather than bound, so RequiredBindings does
  // not list it.
  if (auto* button = entity().GetComponent<ui::Button>()) _clicked = button->onClick.Connect([this] { OnClickPack(); });
}

void PackItemUI::OnDisable() { _clicked.Reset(); }

// Only the tile's own widgets are remapped; the stores and events stay shared with the template.
void PackItemUI::OnCloned(const CloneMap& map) {
  tvPack = map.Remap(tvPack);
  tvLevelPassed = map.Remap(tvLevelPassed);
  imgLock = map.Remap(imgLock);
  bgItem = map.Remap(bgItem);
  imgHeaderItem = map.Remap(imgHeaderItem);
  imgPassedPack = map.Remap(imgPassedPack);
}

}  // namespace onestroke
