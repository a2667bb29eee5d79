// The out-of-hints offer: says when the next free hint comes, carries the rewarded-video and share
// offers (bound by the scene), and closes itself once the hint counter goes above 0.
#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "progress/saved/ValuePorts.h"
#include "screens/popups/Popup.h"

namespace onestroke {

namespace ui {
class Text;
}

class PopupAskByHint : public ComponentOf<PopupAskByHint, Popup> {
 public:
  IValueRef<int>* currentHint = nullptr;
  ui::Text* txtNextHint = nullptr;  // when the next free hint comes

  // The daily gift's answer at `now`: at the next start of the game while today's gift is still to come,
  // else a countdown to tomorrow.
  static std::string NextHintText(const DateTime& now);

  void Open() override;
  void OnEnable() override;
  void OnDisable() override { _hintChanged.Reset(); }
  void Update(float dt) override;

 private:
  void RefreshNextHint();
  Subscription _hintChanged;
  int _shownSecond = -1;  // the second of the day the countdown shows
};

}  // namespace onestroke
