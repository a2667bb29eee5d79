// The daily gift: "+1" and a button that takes the hint.
#pragma once

#include "platform/core/Event.h"
#include "screens/popups/Popup.h"

namespace onestroke {

namespace ui {
class Text;
}

class PopupGiftHintDaily : public ComponentOf<PopupGiftHintDaily, Popup> {
 public:
  static constexpr int kHints = 1;
  ui::Text* textHintCount = nullptr;
  Event<int> takeHintEvent;  // the hints to add (the scene adds them and closes the popup)

  void Open() override;
  // A gift closed without its button (the close button, the back key) is taken all the same: the day
  // is used once offered, so closing must not throw its hint away.
  void Close() override;
  void RefreshUI();
  void TakeHint();

 private:
  bool _offered = false;  // opened, and its hint not taken yet
};

}  // namespace onestroke
