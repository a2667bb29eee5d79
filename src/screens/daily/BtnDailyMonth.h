// One day of the calendar grid (won, selected, still to come, or a blank before the 1st) and one
// weekday heading.
#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "progress/saved/ValuePorts.h"
#include "widgets/pool/ObjPooler.h"

namespace onestroke {

namespace ui {
class Button;
class Text;
}  // namespace ui

class BtnDailyMonth : public ComponentOf<BtnDailyMonth, ObjPooler> {
 public:
  Event<const std::string&> triggerDayTextEvent;  // the day of the month to show, as decimal text
  std::vector<ui::Text*> dayTexts;                 // the cell's own labels of that number
  int dayOfWeekIndex = 0;
  Entity* viewUnSelect = nullptr;
  Entity* viewSelected = nullptr;
  Entity* viewPassed = nullptr;       // a won day's disc, with its own number and check
  Entity* viewToday = nullptr;        // today's ring while another day is selected
  Entity* viewInFutureDay = nullptr;  // also the look of a day without a level to play
  Entity* dayLabel = nullptr;         // the day's number on a day that can be played and is not won
  ui::Button* button = nullptr;       // takes no press on a blank, a future or an unavailable day
  IValueRef<DateTime>* currentDaySelect = nullptr;

  DateTime day;
  bool isDayExisted = false;  // false for the blanks before the 1st
  bool isPassed = false;
  bool hasLevel = true;       // a shipped level belongs to the day

  void Setup(const DateTime& cellDay, bool dayExists, bool passed, bool levelExists = true);
  void RefreshView();
  void DayButtonClick();
  // A day that can be chosen: not blank, not after today, with a level.
  bool IsSelectable() const;
  bool IsFuture() const;
  bool IsSelected() const;
  bool IsToday() const;

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  Subscription _clicked;
};

// A weekday heading: the first two letters of the English weekday name ("Su" for 0 .. "Sa" for 6).
class BtnDailyWeek : public ComponentOf<BtnDailyWeek> {
 public:
  ui::Text* textMesh = nullptr;
  int dayIndex = 0;

  // The day's short name in the player's language ("calendar.weekday1" is Sunday, where the calendar's
  // week starts); "" outside 0..6.
  static std::string Heading(int dayIndex);
  void OnEnable() override;  // each opening, so a language chosen meanwhile shows
};

}  // namespace onestroke
