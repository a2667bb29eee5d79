// The calendar's month, navigation, selection, play button and way back.
#include "screens/daily/PopupDailyChallenge.h"

#include <algorithm>

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/calendar/TimeUtil.h"
#include "progress/stats/PlayStatistics.h"
#include "puzzle/session/GameViewInstance.h"
#include "screens/daily/MonthNames.h"
#include "screens/stats/PopupStatistics.h"
#include "widgets/localization/TextLocalizeStore.h"
#include "widgets/localization/CurrentLanguage.h"

namespace onestroke {

// Runs the calendar popup from two shared date values, the shown month and the selected day, and
// redraws its views from them. Opening first pulls both dates into the offered range and then
// redraws; an arrow moves the month, selects a day and redraws everything. A change of day alone
// reaches the cells and the play button through a subscription held while the popup is enabled.
// The opening calls record where the player came from, which later decides the event raised on the
// way back.
void PopupDailyChallengeInstance::OpenFromInGame() {
  Forward([](PopupDailyChallenge& popup) { popup.OpenFromInGame(); });
}

void PopupDailyChallengeInstance::OpenFromListPack() {
  Forward([](PopupDailyChallenge& popup) { popup.OpenFromListPack(); });
}

void PopupDailyChallengeInstance::OpenFromListLevel() {
  Forward([](PopupDailyChallenge& popup) { popup.OpenFromListLevel(); });
}

// The streak label and the statistics are not listed, so the calendar also works without them;
// RefreshStreak returns early when either is null.
void PopupDailyChallenge::RequiredBindings(BindingCheck& check) const {
  check(popupDailyChallengeInstance, "popupDailyChallengeInstance");
  check(gameViewInstance, "gameViewInstance");
  check(levelScoreStore, "levelScoreStore");
  check(currentMonth, "currentMonth");
  check(currentDay, "currentDay");
  check(tvMonth, "tvMonth");
  check(btnPrevMonth, "btnPrevMonth");
  check(btnNextMonth, "btnNextMonth");
  check(cupViews, "cupViews");
  check(grid, "grid");
  check(tvDaysWon, "tvDaysWon");
  check(btnPlay, "btnPlay");
}

void PopupDailyChallenge::Open() {
  Popup::Open();
  KeepDatesInRange();
  RefreshView();
}

// With today at 2026-03-10, months 2024-01 to 2026-03 and days 2024-01-01 to 2026-03-10 pass. One
// date out of range resets both, so the pair matches again.
void PopupDailyChallenge::KeepDatesInRange() {
  ONESTROKE_CHECK(currentMonth);
  ONESTROKE_CHECK(currentDay);
  const DateTime today = Runtime::Now().Date();
  const DateTime earliest = DateTime::Of(std::max(1, today.Year() - kYearsBack), 1, 1);  // never before year 1
  // Cut to the 1st because the stored month may carry any day; the reset below stores today
  // itself.
  const DateTime month = TimeUtil::FirstDayOfMonth(currentMonth->Value());
  const DateTime day = currentDay->Value().Date();
  const bool monthOffered = month >= earliest && month <= TimeUtil::FirstDayOfMonth(today);
  const bool dayOffered = day >= earliest && day <= today;
  if (monthOffered && dayOffered) return;
  Log::Warning("PopupDailyChallenge: month " + month.Format("yyyy-MM") + " or day " + day.Format("yyyy-MM-dd") +
                   " is not offered; showing today",
               this);
  currentMonth->SetValue(today);
  currentDay->SetValue(today);
}

void PopupDailyChallenge::RefreshView() {
  if (!HasRequiredBindings()) return;
  const DateTime month = currentMonth->Value();
  tvMonth->text = MonthTitle(month);
  btnPrevMonth->SetActive(isCanPrevMonthFeature());
  btnNextMonth->SetActive(isCanNextMonth());
  const float share = levelScoreStore->percentMonthlyPassed(month);
  cupViews->setActiveCup(share);
  tvDaysWon->text = DaysWonText(share, month);
  RefreshPlayButton();
  RefreshStreak();
}

void PopupDailyChallenge::RefreshStreak() {
  if (!tvStreak || !statistics) return;
  const int streak = statistics->Streak(Runtime::Now()).current;
  // No streak is never a reproach: the line only invites.
  tvStreak->text = streak > 0 ? FilledText("statistics.calendarStreak", streak)
                              : TextLocalizeStore::Shared().GetText("statistics.calendarStart");
}

// In 2026, January 2024 gives false, since the month before it falls in 2023; February 2024 still
// gives true.
bool PopupDailyChallenge::isCanPrevMonthFeature() const {
  if (!currentMonth) return false;
  const DateTime month = TimeUtil::FirstDayOfMonth(currentMonth->Value());
  const DateTime previous = month.AddMonths(-1);  // the same month at the start of the calendar
  return previous < month && previous.Year() >= Runtime::Now().Year() - kYearsBack;
}

bool PopupDailyChallenge::isCanNextMonth() const {
  return currentMonth &&
         TimeUtil::FirstDayOfMonth(currentMonth->Value()) < TimeUtil::FirstDayOfMonth(Runtime::Now());
}

// Tests the range again, so a call made while the arrow is hidden changes nothing.
void PopupDailyChallenge::PreviousMonth() {
  if (isCanPrevMonthFeature()) StepMonth(-1);
}

void PopupDailyChallenge::NextMonth() {
  if (isCanNextMonth()) StepMonth(1);
}

// Steps from the 1st, so the length of the target month doesn't matter. The day lookup is given no
// month, so the new month is stored before it runs.
void PopupDailyChallenge::StepMonth(int months) {
  ONESTROKE_CHECK(currentMonth);
  currentMonth->SetValue(TimeUtil::FirstDayOfMonth(currentMonth->Value()).AddMonths(months));
  ONESTROKE_CHECK(gameViewInstance);
  ONESTROKE_CHECK(currentDay);
  currentDay->SetValue(gameViewInstance->findLastDayNotYetWinOfCurrentMonth());
  // The day subscription leaves the title, arrows and cup alone, so they are redrawn here.
  RefreshView();
}

// Closes before raising, so listeners run after the popup's own closing call. With no recorded
// origin it only closes.
void PopupDailyChallenge::BackToPreviousScreen() {
  Close();
  switch (_openFromPopup) {
    case FromScreen::ListLevel: ListLevelBackEvent.Raise(); break;
    case FromScreen::ListPack: ListPackBackEvent.Raise(); break;
    case FromScreen::InGame: InGameBackEvent.Raise(); break;
    case FromScreen::None: break;
  }
}

// A selected 2026-02-14 fails while March is shown. Without a session, every day counts as having
// a level.
bool PopupDailyChallenge::CanPlaySelectedDay() const {
  if (!currentMonth || !currentDay) return false;
  const DateTime day = currentDay->Value();
  const DateTime month = currentMonth->Value();
  return day.Year() == month.Year() && day.Month() == month.Month() && !TimeUtil::IsInFutureDay(day) &&
         (!gameViewInstance || gameViewInstance->HasDailyChallengeLevel(day));
}

void PopupDailyChallenge::PlaySelectedDay() {
  if (!CanPlaySelectedDay()) return;
  playDayEvent.Raise(currentDay->Value().Date());
}

void PopupDailyChallenge::RefreshPlayButton() {
  ONESTROKE_CHECK(btnPlay);
  btnPlay->interactable = CanPlaySelectedDay();
}

// The wiring must be in place before this runs, as the pointers are used unchecked.
void PopupDailyChallenge::OnEnable() {
  popupDailyChallengeInstance->Record(this);
  // The grid refills on a new month by itself; a new selected day only moves the highlight.
  _dayChanged = currentDay->OnDataChanged().Connect([this](const DateTime&) {
    grid->RefreshCells();
    RefreshPlayButton();
  });
  // The title and the count are stored as finished strings, so a new language needs them built
  // again.
  _languageChanged = CurrentLanguage::OnChangedLanguage().Connect([this](Language) { RefreshView(); });
}

// The popup stays recorded in its instance while disabled; only OnDestroy removes it.
void PopupDailyChallenge::OnDisable() {
  _dayChanged.Reset();
  _languageChanged.Reset();
}

void PopupDailyChallenge::OnDestroy() {
  popupDailyChallengeInstance->Forget(this);
}

}  // namespace onestroke
