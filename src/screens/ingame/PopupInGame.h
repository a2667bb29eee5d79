// The in-game overlay: the play screen's undo and daily-challenge entries, its instance handle, and the
// daily-challenge badge.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "progress/saved/ValuePorts.h"
#include "screens/popups/Popup.h"
#include "screens/popups/PopupInstance.h"

namespace onestroke {

class GameViewInstance;
class PopupInGame;

class PopupInGameInstance : public PopupInstance<PopupInGame> {
 public:
  void dailyChallengeTapClick();
  void undoStepClick();
};

class PopupInGame : public ComponentOf<PopupInGame, Popup> {
 public:
  PopupInGameInstance* popupInGameInstance = nullptr;
  GameViewInstance* gameViewInstance = nullptr;
  IValueRef<DateTime>* currentChallengeMonth = nullptr;  // shared with the pack list and the calendar
  IValueRef<DateTime>* currentChallengeDay = nullptr;
  Event<> dailyChallengeTapEvent;  // its listeners show the calendar
  Event<> undoStepEvent;           // its listener undoes the last drawn step

  // Points the calendar at today's month and its last day not yet won, then raises dailyChallengeTapEvent.
  void dailyChallengeTapClick();
  // Raises undoStepEvent when a drawn step can be undone; nothing otherwise.
  void undoStepClick();

  void OnEnable() override;
  void OnDestroy() override;
};

// Shows its view at start exactly when today's daily challenge is not won yet; evaluated then and at each
// Refresh (a daily challenge just won).
class CountDailyChallengeTask : public ComponentOf<CountDailyChallengeTask> {
 public:
  IValueRef<bool>* IsAlreadyWinTodayChallenge = nullptr;

  void RequiredBindings(BindingCheck& check) const override {
    check(IsAlreadyWinTodayChallenge, "IsAlreadyWinTodayChallenge");
  }
  // Follows the value from the start: the start-up sets it for today a frame after the screen is built.
  // The dot hides itself, so the subscription lasts until the component goes, not until it is disabled.
  void Start() override;
  void Refresh();

 private:
  Subscription _changed;
};

}  // namespace onestroke
