// The daily challenge's wiring between the calendar, the monthly board, the pack list and the session.
#include "app/DailyChallengeScreens.h"

#include "app/GameRun.h"
#include "puzzle/play/GameView.h"
#include "screens/daily/DailyScreens.h"
#include "screens/ingame/PopupInGame.h"
#include "screens/monthly/MonthlyScreens.h"

namespace onestroke {

void ShowDailyChallenge(PopupManager& popups, FromScreen from) {
  auto* calendar = popups.GetPopup<PopupDailyChallenge>();
  if (!calendar) return;
  calendar->Open();
  PopupDailyChallengeInstance& instance = Engine::Current()->Shared<ScreenStores>().dailyChallenge;
  switch (from) {
    case FromScreen::InGame: instance.OpenFromInGame(); break;
    case FromScreen::ListPack: instance.OpenFromListPack(); break;
    case FromScreen::ListLevel: instance.OpenFromListLevel(); break;
    case FromScreen::None: break;
  }
}

void AddDailyChallenge(PopupContext& c) {
  PersistedValues& values = c.run.stores.values;
  DailyChallengeBindings b;
  b.session = &c.run.session;
  b.scores = &values.scores;
  b.currentMonth = &values.currentMonth;
  b.currentDay = &values.currentDay;
  b.instance = &c.stores.dailyChallenge;
  PopupDailyChallenge* calendar = BuildDailyChallenge(c.layer, c.kit, b);
  PopupManager* manager = &c.manager;
  GameViewInstance* session = &c.run.session;
  calendar->ListPackBackEvent.Subscribe([manager] { OpenPackList(*manager); });
  calendar->ListLevelBackEvent.Subscribe([manager] { OpenLevelSelection(*manager); });
  // The day is played in daily-challenge mode over the bare board.
  calendar->playDayEvent.Subscribe([manager, session, &values](const DateTime& day) {
    values.dailyChallengeDate.SetValue(day);
    session->SetUserPlayingDailyChallengeMode(true);
    session->PlayingDailyChallengeNow();
    for (Popup* popup : manager->GetShowingPopup()) popup->Close();
  });
  // The other popups are found when the event comes, whatever order the popup table builds them in.
  calendar->openMonthsEvent.Subscribe([manager] { manager->OpenPopup<PopupMonthChallenge>(); });
}

void AddMonthChallenge(PopupContext& c) {
  PersistedValues& values = c.run.stores.values;
  MonthChallengeBindings b;
  b.scores = &values.scores;
  b.colors = &c.stores.packColors;
  b.currentMonth = &values.currentMonth;
  b.currentDay = &values.currentDay;
  PopupMonthChallenge* board = BuildMonthChallenge(c.layer, c.kit, b);
  PopupManager* manager = &c.manager;
  GameViewInstance* session = &c.run.session;
  // A chosen month opens on its last day not yet won, not on a day still to come.
  board->monthSelectedEvent.Subscribe([manager, session, board] {
    session->FocusToLastDayNotYetWinOfCurrMonth();
    board->Close();
    manager->OpenPopup<PopupDailyChallenge>();
  });
}

void ReturnToCalendarAfterDailyWin(GameView& gameView, PopupManager& popups) {
  PopupManager* manager = &popups;
  Entity* screen = &gameView.entity();
  while (screen->Parent()) screen = screen->Parent();
  gameView.onDoneLevelDailyChallengeModeEvent.Subscribe([manager, screen] {
    // Today's challenge may be the one just won: the play screen's daily badge looks again.
    for (CountDailyChallengeTask* badge : screen->GetComponentsInChildren<CountDailyChallengeTask>(true))
      badge->Refresh();
    manager->OpenPopup<PopupDailyChallenge>();
  });
}

}  // namespace onestroke
