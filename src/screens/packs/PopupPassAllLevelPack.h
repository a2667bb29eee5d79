// The pack-complete message, shown when a win leaves no unwon level in the pack.
#pragma once

#include <string>

#include "screens/popups/Popup.h"

namespace onestroke {

namespace ui {
class Text;
}

class GameViewInstance;

class PopupPassAllLevelPack : public ComponentOf<PopupPassAllLevelPack, Popup> {
 public:
  const GameViewInstance* gameViewInstance = nullptr;
  ui::Text* txtDes = nullptr;
  std::string txtDesData;  // text name of the description, with "{0}" for the pack's name

  // "{0}" in the description becomes the current pack's name.
  void Open() override;

 protected:
  void OnOpen() override;  // the description's localised text, as its view becomes active
};

}  // namespace onestroke
