// Level selection: opening on a pack, the scroll position and the tiles.
#include "screens/levels/PopupSelectLevel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"

namespace onestroke {

// Opens the level grid on a pack and keeps it fitted to its window. Requests come through the
// shared handle, which the popup joins on enable and leaves on destroy. Opening a pack makes it
// the session's current one, sets the title and fills the lazy grid, scrolled to the level being
// played. LateUpdate repeats the fill when the window changes size.
void PopupSelectLevelInstance::OpenCurrentPack() {
  Forward([](PopupSelectLevel& popup) { popup.OpenCurrentPack(); });
}

void PopupSelectLevelInstance::OpenPack(const PackPtr& pack) {
  Forward([&pack](PopupSelectLevel& popup) { popup.OpenPack(pack); });
}

const PackPtr& PopupSelectLevel::pack() const {
  // Gives the returned reference something lasting to point at when there is no session.
  static const PackPtr none;
  return gameViewInstance ? gameViewInstance->CurrentPack() : none;
}

void PopupSelectLevel::RequiredBindings(BindingCheck& check) const {
  check(popupSelectLevelInstance, "popupSelectLevelInstance");
  check(gameViewInstance, "gameViewInstance");
  check(txtTitle, "txtTitle");
  check(_levelScoreStore, "_levelScoreStore");
  check(_levelItem, "_levelItem");
  check(scrollRect, "scrollRect");
  check(lazyLoadView, "lazyLoadView");
}

void PopupSelectLevel::Open() {
  Popup::Open();
  ONESTROKE_CHECK(_levelItem);
  // The template only serves as a pattern, so it must not show beside the real tiles.
  _levelItem->entity().SetActive(false);
}

void PopupSelectLevel::OpenCurrentPack() {
  ONESTROKE_CHECK(gameViewInstance);
  // Comes before the current pack is read, because the reset may change it.
  if (gameViewInstance->isUserPlayingDailyChallengeMode()) gameViewInstance->ResetCurrentPackUserPlayingMode();
  PackPtr current = gameViewInstance->CurrentPack();
  // With no current pack the first of the list is opened; with an empty list nothing happens.
  if (!current && !gameViewInstance->listPacks().Packs().empty()) current = gameViewInstance->listPacks().Packs().front();
  if (current) OpenPack(current);
}

void PopupSelectLevel::OpenPack(const PackPtr& openPack) {
  if (!openPack || !HasRequiredBindings()) return;
  // Must precede ShowListLevel, which takes its pack from the session and not from this argument.
  if (gameViewInstance->CurrentPack() != openPack) gameViewInstance->setCurrentPack(openPack);
  txtTitle->text = openPack->GetPackName();
  ShowListLevel();
}

// Returns 1 for the top and smaller values further down. With 3 columns and 10 levels, index 7
// lies in row 2 and gives 1 - 2 / 3 = 0.33; index 9 gives 0.
float PopupSelectLevel::ScrollPositionFor(int index, int count) {
  const int rowsDenominator = count / COUNT_GRID;  // kept as the game has always had it: not rows - 1
  if (count < COUNT_GRID || rowsDenominator == 0) return 1;
  return 1 - static_cast<float>(index / COUNT_GRID) / static_cast<float>(rowsDenominator);
}

void PopupSelectLevel::FitGridToWindow() {
  ui::RectTransform* window = lazyLoadView->viewPort;
  if (!window) return;
  window->SyncWithAncestors();
  _fittedWindow = window->size();
  constexpr float kSide = 30, kTop = 24;
  // The floor of 3 keeps the cells positive while the window has no size yet.
  const float width = std::max(window->rect().width - 2 * kSide, 3.f);
  const float cell = std::min(width / COUNT_GRID, 340.f);
  grid.columnCount = COUNT_GRID;
  grid.spacing = {cell, cell};
  // For a window 1560 wide and 3 columns, width is 1500 and the cell is capped at 340, so the left
  // padding is 30 + 240 + 170 = 440 and the right one 100. Half a cell moves from one side to the
  // other, and the total stays 540.
  grid.paddingLeft = kSide + (width - cell * COUNT_GRID) / 2 + cell / 2;  // items are placed by their centre
  grid.paddingRight = grid.paddingLeft - cell;
  grid.paddingTop = kTop + cell / 2;
  grid.paddingBottom = kTop - cell / 2;
  // Sizes the template before Setup, so tiles made from it fit the new cells, with 12% left as a
  // gap.
  if (auto* tile = _levelItem->RectTF()) tile->sizeDelta = {cell * 0.88f, cell * 0.88f};
}

void PopupSelectLevel::ShowListLevel() {
  if (!HasRequiredBindings()) return;
  const PackPtr& current = pack();
  if (!current) {
    Log::Warning("PopupSelectLevel has no pack to show", this);
    return;
  }
  const std::vector<LevelInfo>& levels = current->AllLevelsInfo();
  const int count = static_cast<int>(levels.size());
  const std::string playing = _levelScoreStore->LevelIsPlaying(current->GetId());
  float x = 1;
  int playingIndex = -1;
  for (int i = 0; i < count; ++i)
    if (levels[static_cast<size_t>(i)].id == playing) {
      x = ScrollPositionFor(i, count);
      playingIndex = i;
    }

  // Tiles shown before go back to the list's pool; the new ones are made as they come into view.
  for (const auto& [index, item] : lazyLoadView->ShowingItems()) item->Inactive();
  FitGridToWindow();
  lazyLoadView->listViewConfig = &grid;
  lazyLoadView->itemTemplate = _levelItem;
  PackPtr shownPack = current;
  lazyLoadView->Setup<LevelItemUI>(count, [this, shownPack](int index, LevelItemUI& tile) {
    const LevelInfo& level = shownPack->AllLevelsInfo()[static_cast<size_t>(index)];
    tile.entity().name = "Level:" + level.id;
    tile.entity().transform.localScale = {1, 1};
    tile.UpdateUI(shownPack, level, _levelScoreStore);
    tile.SetActionLevelCallBack(&actionOpenLevel);
  });
  scrollRect->StopMovement();
  scrollRect->SetVerticalNormalizedPosition(RowAlignedPosition(x, playingIndex));
}

float PopupSelectLevel::RowAlignedPosition(float position, int playingIndex) const {
  const float view = lazyLoadView->viewPort->rect().height;
  const float hidden = lazyLoadView->contentStore->rect().height - view;
  const float cell = grid.spacing.y, firstRowTop = grid.paddingTop - cell / 2;
  if (hidden <= 0 || cell <= 0) return position;
  const float scrolled = std::clamp((1 - position) * hidden, 0.f, hidden);
  float row = std::floor((scrolled - firstRowTop) / cell);
  if (playingIndex >= 0) {  // low enough that the playing row shows whole
    const float playingRow = static_cast<float>(playingIndex / COUNT_GRID);
    row = std::max(row, playingRow - std::max(std::floor(view / cell) - 1, 0.f));
  }
  if (row < 0) return 1;
  const float aligned = firstRowTop + row * cell;
  // At the very end of a pack the window cannot stop on a row's edge: the place asked for stands.
  if (aligned > hidden) return position;
  return 1 - aligned / hidden;
}

void PopupSelectLevel::OnEnable() { popupSelectLevelInstance->Record(this); }

void PopupSelectLevel::LateUpdate(float /*dt*/) {
  ui::RectTransform* window = lazyLoadView->viewPort;
  if (!window || !pack() || lazyLoadView->ItemCount() == 0) return;
  window->SyncWithAncestors();
  const Vec2 size = window->size();
  // Changes under half a unit are ignored. A refill records the new size in FitGridToWindow, so
  // one resize leads to one refill.
  if (Vec2::Distance(size, _fittedWindow) < 0.5f) return;
  // A fill made before the window had its size (the first opening) placed nothing: its scroll to the
  // level being played stands. After that, a new shape keeps where the player had scrolled to.
  const bool wasFitted = _fittedWindow.x >= 1 && _fittedWindow.y >= 1;
  // Read before the refill, which scrolls to the level being played.
  const float position = scrollRect->verticalNormalizedPosition();
  ShowListLevel();
  if (wasFitted) scrollRect->SetVerticalNormalizedPosition(position);
}

void PopupSelectLevel::OnDestroy() { popupSelectLevelInstance->Forget(this); }

}  // namespace onestroke
