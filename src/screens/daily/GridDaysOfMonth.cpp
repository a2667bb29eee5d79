// Filling the day grid of a month.
#include "screens/daily/GridDaysOfMonth.h"

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "puzzle/session/GameViewInstance.h"

namespace onestroke {

// Fills the calendar grid from the shared month value, using cells taken from a pool. Each fill
// first retires the cells in use, then places blanks up to the 1st's weekday and one cell per day.
// While enabled, the grid listens to the month and refills itself, so callers only write the
// value; a new selected day needs just RefreshCells, which redraws the active cells.
void GridDaysOfMonth::RequiredBindings(BindingCheck& check) const {
  check(month, "month");
  check(dayTemplate, "dayTemplate");
}

void GridDaysOfMonth::RefreshView() {
  ONESTROKE_CHECK(month);
  ONESTROKE_CHECK(dayTemplate);
  _pooler.InActiveAll();
  const DateTime shown = month->Value();
  const int year = shown.Year(), monthOfYear = shown.Month();
  const DateTime first = DateTime::Of(year, monthOfYear, 1);
  // A pooled cell may come back from another month, so its name, position and scale are set again
  // each time.
  auto cell = [this](const std::string& name) {
    BtnDailyMonth* made = _pooler.GetObj(dayTemplate, containerTF);
    made->entity().name = name;
    made->entity().transform.localPosition = {};
    made->entity().transform.localScale = {1, 1};
    return made;
  };
  // Sunday counts as 0, so the number of the 1st's weekday is the number of blanks: December 2026
  // starts on a Tuesday and gets 2.
  const int blanks = static_cast<int>(first.GetDayOfWeek());
  const DateTime today = Runtime::Now().Date();
  for (int i = 0; i < blanks; ++i) cell("Blank")->Setup(today, false, false);
  for (int d = 1; d <= DateTime::DaysInMonth(year, monthOfYear); ++d) {
    const DateTime day = DateTime::Of(year, monthOfYear, d);
    // Without a score store no day counts as passed.
    const bool passed = levelScoreStore && levelScoreStore->isDailyChallengePassed(day);
    const bool hasLevel = !gameViewInstance || gameViewInstance->HasDailyChallengeLevel(day);
    cell("Day:" + day.Format("yyyy-MM-dd"))->Setup(day, true, passed, hasLevel);
  }
}

void GridDaysOfMonth::RefreshCells() {
  for (BtnDailyMonth* cell : Cells()) cell->RefreshView();
}

std::vector<BtnDailyMonth*> GridDaysOfMonth::Cells() const {
  if (!dayTemplate) return {};
  return _pooler.GetPooler(*dayTemplate).ListActive<BtnDailyMonth>();
}

void GridDaysOfMonth::OnEnable() {
  _monthChanged = month->OnDataChanged().Connect([this](const DateTime&) { RefreshView(); });
  dayTemplate->entity().SetActive(false);
  // Covers the month that was set before the connection above existed.
  RefreshView();
}

void GridDaysOfMonth::OnDisable() { _monthChanged.Reset(); }

void GridDaysOfMonth::OnCloned(const CloneMap& map) {
  dayTemplate = map.Remap(dayTemplate);
  containerTF = map.Remap(containerTF);
}

}  // namespace onestroke
