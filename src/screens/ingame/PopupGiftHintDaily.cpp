// The daily gift popup.
#include "screens/ingame/PopupGiftHintDaily.h"

#include <string>

#include "platform/core/Check.h"
#include "platform/ui/Text.h"

namespace onestroke {

void PopupGiftHintDaily::Open() {
  Popup::Open();
  RefreshUI();
}

void PopupGiftHintDaily::RefreshUI() {
  ONESTROKE_CHECK(textHintCount);
  textHintCount->text = "+" + std::to_string(kHints);
}

}  // namespace onestroke
