// The daily challenge calendar: one month as a grid of days with its cup, previous and next month
// within two years back, the selected day and its play button, and back to where it was opened from.
#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"
#include "screens/daily/CupViews.h"
#include "screens/daily/GridDaysOfMonth.h"
#include "screens/popups/Popup.h"
#include "screens/popups/PopupInstance.h"

namespace onestroke {

namespace ui {
class Button;
class Text;
}  // namespace ui

class GameViewInstance;
class PopupDailyChallenge;

// Where the calendar was opened from.
enum class FromScreen { None = 0, InGame = 1, ListPack = 2, ListLevel = 3 };

class PopupDailyChallengeInstance : public PopupInstance<PopupDailyChallenge> {
 public:
  void OpenFromInGame();
  void OpenFromListPack();
  void OpenFromListLevel();
};

class PopupDailyChallenge : public ComponentOf<PopupDailyChallenge, Popup> {
 public:
  // Months shown before the current year: back to January of the year two before it.
  static constexpr int kYearsBack = 2;

  PopupDailyChallengeInstance* popupDailyChallengeInstance = nullptr;
  GameViewInstance* gameViewInstance = nullptr;
  ILevelScores* levelScoreStore = nullptr;
  IValueRef<DateTime>* currentMonth = nullptr;  // its year and month are shown
  IValueRef<DateTime>* currentDay = nullptr;    // the selected day
  ui::Text* tvMonth = nullptr;
  Entity* btnPrevMonth = nullptr;
  Entity* btnNextMonth = nullptr;
  CupViews* cupViews = nullptr;
  GridDaysOfMonth* grid = nullptr;
  ui::Text* tvDaysWon = nullptr;   // "7/31"
  ui::Button* btnPlay = nullptr;   // available while the selected day can be played
  Event<> InGameBackEvent, ListPackBackEvent, ListLevelBackEvent;
  // Play the selected day (scene wiring: the session plays it in daily-challenge mode).
  Event<const DateTime&> playDayEvent;
  Event<> openMonthsEvent;  // the month's title was tapped: show the board of months

  void Open() override;
  void RefreshView();
  void PreviousMonth();
  void NextMonth();
  void BackToPreviousScreen();
  void PlaySelectedDay();
  void OpenFromInGame() { _openFromPopup = FromScreen::InGame; }
  void OpenFromListPack() { _openFromPopup = FromScreen::ListPack; }
  void OpenFromListLevel() { _openFromPopup = FromScreen::ListLevel; }
  FromScreen OpenFrom() const { return _openFromPopup; }

  // The month before the shown one is in the year two before the current one, or later.
  bool isCanPrevMonthFeature() const;
  // The shown month is before the current month.
  bool isCanNextMonth() const;
  // The selected day is in the shown month, not after today, and has a level.
  bool CanPlaySelectedDay() const;

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // A shown month or selected day outside the months the calendar offers (a damaged save) becomes the
  // current month with today selected.
  void KeepDatesInRange();
  void StepMonth(int months);
  void RefreshPlayButton();
  FromScreen _openFromPopup = FromScreen::None;
  Subscription _dayChanged;
  Subscription _languageChanged;
};

}  // namespace onestroke
