// Day cells and weekday headings.
#include "screens/daily/BtnDailyMonth.h"

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/calendar/TimeUtil.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

// A day cell takes its date and state from Setup, and RefreshView turns them into a choice of
// views and a button that can or cannot be pressed. A press travels from the button to
// DayButtonClick, which writes the day to the bound selection value and redraws nothing itself.
// Selection, today and future are worked out when asked, so a cell shows a change in them only
// after another RefreshView. Weekday headings are separate and read their text each time they are
// enabled.
void BtnDailyMonth::RequiredBindings(BindingCheck& check) const {
  check(viewUnSelect, "viewUnSelect");
  check(viewSelected, "viewSelected");
  check(viewPassed, "viewPassed");
  check(viewToday, "viewToday");
  check(viewInFutureDay, "viewInFutureDay");
  check(dayLabel, "dayLabel");
  check(button, "button");
  check(currentDaySelect, "currentDaySelect");
}

void BtnDailyMonth::Setup(const DateTime& cellDay, bool dayExists, bool passed, bool levelExists) {
  day = cellDay;
  isDayExisted = dayExists;
  isPassed = passed;
  hasLevel = levelExists;
  dayOfWeekIndex = static_cast<int>(cellDay.GetDayOfWeek());
  // The views are set before the cell is activated, so a reused cell does not appear with its
  // previous day's look.
  RefreshView();
  Active();
}

bool BtnDailyMonth::IsFuture() const { return TimeUtil::IsInFutureDay(day); }

bool BtnDailyMonth::IsSelectable() const { return isDayExisted && hasLevel && !IsFuture(); }

bool BtnDailyMonth::IsSelected() const {
  return isDayExisted && currentDaySelect && TimeUtil::IsSameDay(day, currentDaySelect->Value());
}

bool BtnDailyMonth::IsToday() const { return isDayExisted && TimeUtil::IsSameDay(day, Runtime::Now()); }

void BtnDailyMonth::RefreshView() {
  if (!HasRequiredBindings()) return;
  const std::string number = std::to_string(day.Day());
  for (ui::Text* text : dayTexts) text->text = number;
  triggerDayTextEvent.Raise(number);
  button->interactable = IsSelectable();
  if (!isDayExisted) {
    for (Entity* view : {viewUnSelect, viewSelected, viewPassed, viewToday, viewInFutureDay, dayLabel})
      view->SetActive(false);
    return;
  }
  // A day without a level takes the future look even when it is past or today, and the early
  // return below then skips the selection and today views.
  const bool lookOfFuture = IsFuture() || !hasLevel;
  viewInFutureDay->SetActive(lookOfFuture);
  dayLabel->SetActive(!lookOfFuture && !isPassed);
  if (lookOfFuture) {
    for (Entity* view : {viewUnSelect, viewSelected, viewPassed, viewToday}) view->SetActive(false);
    return;
  }
  viewPassed->SetActive(isPassed);
  // Won and selected are independent, while the ring gives way to selection: for today, won and
  // selected, viewPassed and viewSelected are on, viewUnSelect and viewToday off.
  viewSelected->SetActive(IsSelected());
  viewUnSelect->SetActive(!IsSelected());
  viewToday->SetActive(IsToday() && !IsSelected());
}

void BtnDailyMonth::DayButtonClick() {
  // The button's interactable flag dates from the last refresh, so the conditions are tested again
  // at the press.
  if (!enabled() || !IsSelectable()) return;
  ONESTROKE_CHECK(currentDaySelect);
  currentDaySelect->SetValue(day);
}

void BtnDailyMonth::OnEnable() {
  _clicked = button->onClick.Connect([this] { DayButtonClick(); });
}

void BtnDailyMonth::OnDisable() { _clicked.Reset(); }

// Until remapped, a clone's pointers name the template's parts, and refreshing the clone would
// change those. currentDaySelect is left alone, so clones keep working on the same selection
// value.
void BtnDailyMonth::OnCloned(const CloneMap& map) {
  viewUnSelect = map.Remap(viewUnSelect);
  viewSelected = map.Remap(viewSelected);
  viewPassed = map.Remap(viewPassed);
  viewToday = map.Remap(viewToday);
  viewInFutureDay = map.Remap(viewInFutureDay);
  dayLabel = map.Remap(dayLabel);
  button = map.Remap(button);
  for (ui::Text*& text : dayTexts) text = map.Remap(text);
}

std::string BtnDailyWeek::Heading(int dayIndex) {
  if (dayIndex < 0 || dayIndex >= 7) return "";
  // Keys count from 1: index 0 reads "calendar.weekday1" and index 6 "calendar.weekday7".
  return TextLocalizeStore::Shared().GetText("calendar.weekday" + std::to_string(dayIndex + 1));
}

void BtnDailyWeek::OnEnable() {
  if (textMesh) textMesh->text = Heading(dayIndex);
}

}  // namespace onestroke
