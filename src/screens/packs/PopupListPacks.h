// The pack list, the game's main menu: one tile per pack in the session's order, and the entry to the
// daily challenge.
#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"
#include "screens/packs/PackItemUI.h"
#include "screens/popups/Popup.h"
#include "widgets/pool/Pooler.h"

namespace onestroke {

namespace ui {
class ScrollRect;
}

class GameViewInstance;

class PopupListPacks : public ComponentOf<PopupListPacks, Popup> {
 public:
  GameViewInstance* gameViewInstance = nullptr;
  PackItemUI* packItemTemplate = nullptr;  // kept inside the popup, hidden
  Entity* containerTF = nullptr;           // its layout stacks the tiles
  ui::ScrollRect* scrollRect = nullptr;    // the list's scroll view
  IValueRef<DateTime>* currentChallengeMonth = nullptr;
  IValueRef<DateTime>* currentChallengeDay = nullptr;
  Event<const PackPtr&> actionOpenPack;
  Event<const LockedPackInfo&> actionLockedPack;
  Event<> dailyChallengeTapEvent;

  // Fills the list and scrolls it to the pack being played (not to where it was left).
  void Open() override;
  void ShowListPack();
  void ScrollToCurrentPack();
  void dailyChallengeTapClick();
  // The tiles shown, in list order.
  std::vector<PackItemUI*> Tiles() const { return _pooler.GetPooler(*packItemTemplate).ListActive<PackItemUI>(); }

  void LateUpdate(float dt) override;

 private:
  mutable Pooler _pooler;
  bool _scrollPending = false;
};

}  // namespace onestroke
