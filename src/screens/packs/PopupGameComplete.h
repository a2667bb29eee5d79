// The closing screen of the whole game: every level of every pack is won.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "screens/popups/Popup.h"

namespace onestroke {

namespace ui {
class Text;
}

class PopupGameComplete : public ComponentOf<PopupGameComplete, Popup> {
 public:
  ui::Text* totals = nullptr;
  std::string totalsData;  // text name of the totals, with "{0}" for the levels and "{1}" for the packs
  Event<> dailyChallengeTapEvent;  // its daily-challenge button (the scene opens the calendar)

  // Opens with the game's totals filled in.
  void Show(int levelsWon, int packs);
  void dailyChallengeTapClick();
  void OnCloned(const CloneMap& map) override;
};

}  // namespace onestroke
