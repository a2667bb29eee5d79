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

class GameViewInstance;

class PopupListPacks : public ComponentOf<PopupListPacks, Popup> {
 public:
  GameViewInstance* gameViewInstance = nullptr;
  PackItemUI* packItemTemplate = nullptr;  // kept inside the popup, hidden
  Entity* containerTF = nullptr;           // its layout stacks the tiles
  IValueRef<DateTime>* currentChallengeMonth = nullptr;
  IValueRef<DateTime>* currentChallengeDay = nullptr;
  Event<const PackPtr&> actionOpenPack;
  Event<const LockedPackInfo&> actionLockedPack;
  Event<> dailyChallengeTapEvent;

  void Open() override;
  void ShowListPack();
  void dailyChallengeTapClick();
  // The tiles shown, in list order.
  std::vector<PackItemUI*> Tiles() const { return _pooler.GetPooler(*packItemTemplate).ListActive<PackItemUI>(); }


 private:
  mutable Pooler _pooler;
};

}  // namespace onestroke
