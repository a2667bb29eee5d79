// The views of the daily challenge calendar and of the month's cup (also on the monthly board), built
// on the standard popup view.
#pragma once

#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"
#include "screens/daily/PopupDailyChallenge.h"
#include "screens/popups/PopupLook.h"

namespace onestroke {

namespace ui {
class GridLayoutGroup;
}  // namespace ui

// What the calendar reads; all of it outlives the popup.
struct DailyChallengeBindings {
  GameViewInstance* session = nullptr;
  ILevelScores* scores = nullptr;
  IValueRef<DateTime>* currentMonth = nullptr;
  IValueRef<DateTime>* currentDay = nullptr;
  PopupDailyChallengeInstance* instance = nullptr;
  const PlayStatistics* statistics = nullptr;  // the streak under the cup
};

// A cup `size` canvas units high under `parent`, with its stars; it starts empty.
CupViews* BuildCup(Entity& parent, const char* name, Vec2 anchor, Vec2 position, float size, UiColorPainter& painter);

// The calendar under `layer`: "PrevMonth", "MonthsButton" (the month's title), "NextMonth", the cup, the
// weekday headings, a "Day:YYYY-MM-DD" cell per day and "PlayDay"; "BackButton" closes it back to where
// it came from.
PopupDailyChallenge* BuildDailyChallenge(Entity& layer, const PopupKit& kit, const DailyChallengeBindings& b);

// Arranges the calendar's parts for the window's shape: in a tall window the month row, the cup, the
// grid and the play button one above the other; in a wide one the month row, the cup and the play
// button on the left and the grid on the right. The day cells take the largest size that fits.
class CalendarLayout : public ComponentOf<CalendarLayout> {
 public:
  ui::RectTransform* monthRow = nullptr;
  ui::RectTransform* monthsButton = nullptr;  // the month's title, narrower in a narrow column
  ui::RectTransform* monthsTitle = nullptr;   // its label
  Entity* monthsIcon = nullptr;               // its calendar icon
  ui::RectTransform* cupRow = nullptr;
  ui::RectTransform* gridBlock = nullptr;  // the headings above the days
  ui::RectTransform* playRow = nullptr;
  ui::GridLayoutGroup* headings = nullptr;
  ui::GridLayoutGroup* days = nullptr;

  void LateUpdate(float dt) override;
  bool IsWide() const { return _wide; }

 private:
  bool _wide = false;
};

}  // namespace onestroke
