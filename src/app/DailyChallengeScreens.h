// Scene wiring of the daily challenge: the calendar and the monthly board in the popup layer, the
// entries that open the calendar, playing a day, and the way back to the calendar after its win.
#pragma once

#include "app/PopupLayer.h"
#include "screens/daily/PopupDailyChallenge.h"

namespace onestroke {

class GameView;

// Popup kinds (kPopupKinds).
void AddDailyChallenge(PopupContext& c);
void AddMonthChallenge(PopupContext& c);

// Shows the calendar on the month and day it holds (the entries set them first), remembering the screen
// it was opened from for its way back.
void ShowDailyChallenge(PopupManager& popups, FromScreen from);

// A won daily challenge brings the calendar back, its day marked, and refreshes the play screen's daily badge.
void ReturnToCalendarAfterDailyWin(GameView& gameView, PopupManager& popups);

}  // namespace onestroke
