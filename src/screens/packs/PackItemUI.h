// One tile of the pack list: the pack's name in its colour, its progress or its lock, the completed
// mark, and the unlock rule.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "screens/packs/PopupPackLocked.h"
#include "puzzle/session/GameViewInstance.h"
#include "widgets/pool/ObjPooler.h"

namespace onestroke {

namespace ui {
class Image;
class Text;
}  // namespace ui

class ILevelScores;
class PacksColorStore;

// Levels of the previous pack a player may leave unwon and still open the next one.
inline constexpr int kUnlockSlack = 5;

// Whether `pack` is open: it needs no previous pack, is the first, or all but five levels of the
// previous pack are won.
bool IsPackOpen(const LevelDataObject& pack, const LevelDataObject* previousPack, ILevelScores& scores);

class PackItemUI : public ComponentOf<PackItemUI, ObjPooler> {
 public:
  ui::Text* tvPack = nullptr;
  ui::Text* tvLevelPassed = nullptr;
  ui::Image* imgLock = nullptr;
  ui::Image* bgItem = nullptr;
  ui::Image* imgHeaderItem = nullptr;
  ui::Image* imgPassedPack = nullptr;
  const PacksColorStore* _packsColorStore = nullptr;
  ILevelScores* levelScoreStore = nullptr;
  Event<const PackPtr&>* actionOpenPack = nullptr;
  Event<const LockedPackInfo&>* actionLockedPack = nullptr;
  LockedPackInfo lockedInfo;  // what a tap on this tile says while it is locked

  PackPtr currPack;
  PackPtr previousPack;  // none for the first pack
  bool isPackOpen = false;
  Color colorHeader, colorBg;
  int index = 0;

  void Setup(int tileIndex, PackPtr pack, PackPtr previous);
  void SetActionPackCallBack(Event<const PackPtr&>* actionOpen, Event<const LockedPackInfo&>* actionLocked);
  void OnClickPack();
  void RefreshUI();
  // Levels won in this pack, at most its number of levels.
  int ProgressShown() const;
  bool IsCompleted() const;

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;   // the tile's button opens the pack
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  int Passed() const;
  Subscription _clicked;
};

}  // namespace onestroke
