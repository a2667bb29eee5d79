// The locked-pack message: which pack is locked, which open pack to play, and how many more wins there
// open the pack after it.
#pragma once

#include <string>

#include "screens/popups/Popup.h"

namespace onestroke {

namespace ui {
class Text;
}

// What a tap on a locked tile tells: the pack tapped, the open pack to play (the last open one before
// it), the wins still needed there to open the pack after it, and whether that pack is the one tapped.
struct LockedPackInfo {
  std::string locked;
  std::string toPlay;
  int winsNeeded = 0;
  bool opensTapped = true;
};

// What the locked-pack popup shows, from the tap on a locked tile until the next one.
class PopuPackLockedStore {
 public:
  std::string currPack;
  std::string prevPack;  // the pack to play
  int winsNeeded = 0;
  bool opensTapped = true;
  void saveInfoPacksLocked(const LockedPackInfo& info) {
    currPack = info.locked;
    prevPack = info.toPlay;
    winsNeeded = info.winsNeeded;
    opensTapped = info.opensTapped;
  }
};

class PopupPackLocked : public ComponentOf<PopupPackLocked, Popup> {
 public:
  // Text names of the message, with "{0}" (the locked pack), "{1}" (the pack to play) and "{2}" (the wins
  // needed): the pack to play comes just before the locked one, or further back.
  std::string txtContentData;
  std::string txtContentFurtherData;
  ui::Text* textContent = nullptr;
  const PopuPackLockedStore* popuPackLockedStore = nullptr;

  void Open() override;
  void RefreshView();
};

}  // namespace onestroke
