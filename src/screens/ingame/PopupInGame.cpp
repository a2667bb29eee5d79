// The in-game overlay and the daily badge.
#include "screens/ingame/PopupInGame.h"

#include "platform/core/Entity.h"
#include "puzzle/session/GameViewInstance.h"
#include "screens/ingame/DailyChallengeEntry.h"

namespace onestroke {

// Passes taps on the overlay to its events, and hides the daily badge once today's challenge is
// won. Calls on the instance handle are forwarded to the overlay that recorded itself in OnEnable.
void PopupInGameInstance::dailyChallengeTapClick() {
  Forward([](PopupInGame& overlay) { overlay.dailyChallengeTapClick(); });
}

void PopupInGameInstance::undoStepClick() {
  Forward([](PopupInGame& overlay) { overlay.undoStepClick(); });
}

void PopupInGame::dailyChallengeTapClick() {
  // Must come before the event, whose listeners show the calendar from these values.
  PointCalendarAtToday(currentChallengeMonth, currentChallengeDay, gameViewInstance);
  dailyChallengeTapEvent.Raise();
}

void PopupInGame::undoStepClick() {
  if (gameViewInstance && gameViewInstance->isCanUndoStepDrew()) undoStepEvent.Raise();
}

void PopupInGame::OnEnable() {
  if (popupInGameInstance) popupInGameInstance->Record(this);
}

void PopupInGame::OnDestroy() {
  // Forgotten on destruction, not on disabling, so a disabled overlay stays recorded.
  if (popupInGameInstance) popupInGameInstance->Forget(this);
}

void CountDailyChallengeTask::Start() {
  _changed = IsAlreadyWinTodayChallenge->OnDataChanged().Connect([this](bool) { Refresh(); });
  // The subscription reports only changes, so the value already present is applied here.
  Refresh();
}

void CountDailyChallengeTask::Refresh() {
  if (IsAlreadyWinTodayChallenge) entity().SetActive(!IsAlreadyWinTodayChallenge->Value());
}

}  // namespace onestroke
