// The popups over the board and what shows them: the two special-line guides, the out-of-hints offer
// with its rewarded video and share offer, the message popup, the share prompt, the daily gift, and
// the in-game overlay through which the play screen's undo and daily entries go.
#pragma once

#include "app/MainSceneBuilder.h"
#include "app/PopupLayer.h"

namespace onestroke {

class PopupInGame;

// Popup kinds of kPopupKinds.
void AddRepeatLineGuide(PopupContext& c);
void AddDirectionGuide(PopupContext& c);
void AddAskByHint(PopupContext& c);
void AddAlertMessage(PopupContext& c);
void AddSharePrompt(PopupContext& c);
void AddGiftHintDaily(PopupContext& c);

// Makes the play screen's interface `view` the in-game overlay: its undo undoes the last drawn step,
// its daily entry opens the daily challenge.
PopupInGame* AddInGameOverlay(Entity& view, GameRun& run, PopupManager& popups);

// The main scene's sources of these popups: the status's guide events, running out of hints, and the
// daily gift check one frame after the scene starts.
void BindInGamePopups(const MainScene& main, GameRun& run);

}  // namespace onestroke
