// The daily gift popup.
#include "screens/ingame/PopupGiftHintDaily.h"

#include <string>

#include "platform/core/Check.h"
#include "platform/ui/Text.h"

namespace onestroke {

// Pays the daily hint once per opening: Open sets _offered, and both the take button and Close end
// in TakeHint, which clears it.
void PopupGiftHintDaily::Open() {
  _offered = true;
  Popup::Open();
  RefreshUI();
}

void PopupGiftHintDaily::Close() {
  if (_offered && Showing()) {
    TakeHint();
    return;
  }
  Popup::Close();
}

void PopupGiftHintDaily::TakeHint() {
  if (!_offered) return;
  // Cleared before the event, since a handler calling Close would otherwise re-enter TakeHint.
  _offered = false;
  takeHintEvent.Raise(kHints);  // the scene's handler closes the popup
  if (Showing()) Popup::Close();
}

void PopupGiftHintDaily::RefreshUI() {
  ONESTROKE_CHECK(textHintCount);
  textHintCount->text = "+" + std::to_string(kHints);
}

}  // namespace onestroke
