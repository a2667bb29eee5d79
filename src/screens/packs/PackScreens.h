// The views of the pack list, the locked-pack message, the pack-complete message and the game's closing
// screen, built on the standard popup view.
#pragma once

#include "screens/packs/PacksColorStore.h"
#include "screens/packs/PopupGameComplete.h"
#include "screens/packs/PopupListPacks.h"
#include "screens/packs/PopupPackLocked.h"
#include "screens/packs/PopupPassAllLevelPack.h"
#include "screens/popups/PopupLook.h"

namespace onestroke {

// What the pack list reads; all of it outlives the popup.
struct PackListBindings {
  GameViewInstance* session = nullptr;
  ILevelScores* scores = nullptr;
  const PacksColorStore* colors = nullptr;
  IValueRef<DateTime>* currentChallengeMonth = nullptr;
  IValueRef<DateTime>* currentChallengeDay = nullptr;
};

// The tile colours of the shipped game: one hue per pack, repeating.
PacksColorStore ShippedPackColors();

// The pack list under `layer`, its tiles in a scroll view, with "DailyButton" above them.
PopupListPacks* BuildPackList(Entity& layer, const PopupKit& kit, const PackListBindings& b);
PopupPackLocked* BuildPackLocked(Entity& layer, const PopupKit& kit, const PopuPackLockedStore& store);
PopupPassAllLevelPack* BuildPackComplete(Entity& layer, const PopupKit& kit, const GameViewInstance& session);
// The closing screen: the totals, "PlayAgainButton" (closes it: the level just won is on the board) and
// "DailyButton".
PopupGameComplete* BuildGameComplete(Entity& layer, const PopupKit& kit);

}  // namespace onestroke
