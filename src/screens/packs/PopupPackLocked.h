// The locked-pack message: which pack is locked and which pack to play first.
#pragma once

#include <string>

#include "screens/popups/Popup.h"

namespace onestroke {

namespace ui {
class Text;
}

// The names shown by the locked-pack popup, from the tap on a locked tile until the next one.
class PopuPackLockedStore {
 public:
  std::string currPack;
  std::string prevPack;
  void saveInfoPacksLocked(const std::string& current, const std::string& previous) {
    currPack = current;
    prevPack = previous;
  }
};

class PopupPackLocked : public ComponentOf<PopupPackLocked, Popup> {
 public:
  std::string txtContentData;  // text name of the message, with "{0}" (locked pack) and "{1}" (previous)
  ui::Text* textContent = nullptr;
  const PopuPackLockedStore* popuPackLockedStore = nullptr;

  void Open() override;
  void RefreshView();
};

}  // namespace onestroke
