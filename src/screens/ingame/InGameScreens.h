// The views of the popups over the board: the guides, the out-of-hints offer, the message, the share
// and rating prompts and the daily gift. Each builder adds its popup under the popup layer; the scene
// binds the buttons that reach beyond the screens.
#pragma once

#include "screens/ingame/PopupAlertMessage.h"
#include "screens/ingame/PopupAskByHint.h"
#include "screens/ingame/PopupGiftHintDaily.h"
#include "screens/ingame/PopupGuides.h"
#include "screens/ingame/PopupPrompts.h"
#include "screens/popups/PopupLook.h"

namespace onestroke {

class LevelColorStore;

PopupRepeatGuide* BuildRepeatLineGuide(Entity& layer, const PopupKit& kit, const LevelColorStore& colors);
PopupDirectionGuide* BuildDirectionGuide(Entity& layer, const PopupKit& kit);

struct AskByHintPopup {
  PopupAskByHint* popup = nullptr;
  ui::Button* watchButton = nullptr;  // "WatchButton": the scene makes it play a rewarded video
  ui::Button* shareButton = nullptr;  // "ShareButton": the share offer, shown while it is open to the player
};
AskByHintPopup BuildAskByHint(Entity& layer, const PopupKit& kit, IValueRef<int>& hints);

PopupAlertMessage* BuildAlertMessage(Entity& layer, const PopupKit& kit, AlertMessageStore& store);

// The share prompt; its "ShareButton" raises shareClick, its close button moves the step on.
PopupShareGamePickHint* BuildSharePrompt(Entity& layer, const PopupKit& kit, IValueRef<int>& winCount,
                                         IValueRef<int>& indexStepAskShareGamePickHint);
// The rating prompt; its "RateButton" raises rateClick and closes it, "LaterButton" closes it.
PopupAskUserRateGame* BuildRatePrompt(Entity& layer, const PopupKit& kit);
// The daily gift; its "TakeButton" takes the hint.
PopupGiftHintDaily* BuildGiftHintDaily(Entity& layer, const PopupKit& kit);

}  // namespace onestroke
