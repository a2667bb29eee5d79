// The free-hint offer: a popup whose one button plays a rewarded video that gives a hint.
#pragma once

#include "screens/popups/Popup.h"
#include "screens/popups/PopupLook.h"

namespace onestroke {

class PopupPlayAdForTakeHintFree : public ComponentOf<PopupPlayAdForTakeHintFree, Popup> {};

// Builds the popup under the popup layer; the returned button ("WatchButton") is where the rewarded-ad
// button goes (the scene gives it its reward, and closes the offer once the hint is given).
struct FreeHintPopup {
  PopupPlayAdForTakeHintFree* popup = nullptr;
  ui::Button* watchButton = nullptr;
};
FreeHintPopup BuildFreeHintPopup(Entity& layer, const PopupKit& kit);

}  // namespace onestroke
