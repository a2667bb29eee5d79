// Filling the board of months and choosing a month.
#include "screens/monthly/PopupMonthChallenge.h"

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/calendar/TimeUtil.h"
#include "screens/daily/MonthNames.h"
#include "screens/packs/PacksColorStore.h"
#include "screens/popups/PopupLook.h"
#include "widgets/common/ColorContrast.h"
#include "widgets/localization/CurrentLanguage.h"

namespace onestroke {

namespace {

// Fills the board from the clock and the score store, and turns a tap on a month into the
// calendar's new month and day. Opening the popup or changing the language runs ShowListYear,
// which takes year boards from a pool; each board's Setup does the same with its month buttons.
// The click handler travels down the same way, from popup to board to button, and a tap comes back
// through it to SelectMonth. Every refill first returns what was shown to the pool, so it can be
// repeated freely.
constexpr int kMonthsPerRow = 3;

// Clears whatever position and scale the copy was left with, so its container alone places it.
void ResetPlacement(Entity& e) {
  e.transform.localPosition = {};
  e.transform.localScale = {1, 1};
}

}  // namespace

void BtnMonth::RequiredBindings(BindingCheck& check) const {
  check(_levelScoreStore, "_levelScoreStore");
  check(ContainerBG, "ContainerBG");
  check(bottomBG, "bottomBG");
  check(cupViews, "cupViews");
  check(txtMonth, "txtMonth");
  check(txtDaysWon, "txtDaysWon");
  check(button, "button");
  check(painter, "painter");
}

// The fields are stored first because RefreshView reads them; the card is activated last, already
// showing its new month.
void BtnMonth::Setup(const DateTime& firstDay, Color color, bool future, MonthClick click) {
  month = firstDay;
  colorBg = color;
  isFutureMonth = future;
  monthClickEvent = std::move(click);
  RefreshView();
  Active();
}

void BtnMonth::RefreshView() {
  if (!HasRequiredBindings()) return;
  txtMonth->text = MonthShortName(month.Month());
  txtMonth->color = ReadableOn(colorBg);
  // One share feeds both the cup and the count, so the two cannot disagree.
  const float share = _levelScoreStore->percentMonthlyPassed(month);
  cupViews->setActiveCup(share);
  txtDaysWon->text = DaysWonText(share, month);
  // Both cases are written out, here and in the lines below, because a pooled card may have stood
  // for a future month before.
  const float alpha = isFutureMonth ? 0.f : 1.f;
  bottomBG->color = colorBg.WithAlpha(alpha);
  ContainerBG->color = ContainerBG->color.WithAlpha(alpha);
  // The painter holds its own alpha for the card; left at the old value, its next repaint could
  // bring an invisible card back.
  for (UiColorPainter::Paint& paint : painter->paints)
    if (paint.graphic == ContainerBG) paint.alpha = alpha;
  txtMonth->entity().SetActive(!isFutureMonth);
  txtDaysWon->entity().SetActive(!isFutureMonth);
  cupViews->entity().SetActive(!isFutureMonth);
  button->interactable = !isFutureMonth;
}

void BtnMonth::ClickMonth() {
  // Checked here as well as through interactable, since ClickMonth is public and can be called
  // without the button.
  if (isFutureMonth || !monthClickEvent) return;
  monthClickEvent(month);
}

void BtnMonth::OnEnable() {
  _clicked = button->onClick.Connect([this] { ClickMonth(); });
}

// A card back in the pool no longer answers its button; OnEnable connects it again.
void BtnMonth::OnDisable() { _clicked.Reset(); }

// Points the copy at its own widgets. _levelScoreStore is left alone: all cards share one store.
void BtnMonth::OnCloned(const CloneMap& map) {
  ContainerBG = map.Remap(ContainerBG);
  bottomBG = map.Remap(bottomBG);
  cupViews = map.Remap(cupViews);
  txtMonth = map.Remap(txtMonth);
  txtDaysWon = map.Remap(txtDaysWon);
  button = map.Remap(button);
  painter = map.Remap(painter);
}

void YearBoard::RequiredBindings(BindingCheck& check) const {
  check(txtYear, "txtYear");
  check(containerTF, "containerTF");
  check(_packsColorStore, "_packsColorStore");
  check(monthTemplate, "monthTemplate");
}

void YearBoard::Setup(const DateTime& dateInYear, MonthClick click) {
  year = dateInYear;
  monthClickEvent = std::move(click);
  RefreshView();
  Active();
}

float YearBoard::heightForRows(int rows) const { return headerHeight + static_cast<float>(rows) * rowHeight; }

void YearBoard::RefreshView() {
  // Comes before the bindings check, so a board with a missing binding ends up empty rather than
  // showing stale months.
  _pooler.InActiveAll();
  if (!HasRequiredBindings()) return;
  txtYear->text = std::to_string(year.Year());
  monthTemplate->entity().SetActive(false);
  const DateTime now = Runtime::Now();
  int shown = 0;
  for (int index = 0; index < 12; ++index) {
    const DateTime first = DateTime::Of(year.Year(), index + 1, 1);
    const bool future = TimeUtil::isFutureMonth(now, first);
    // Stops only at the start of a row. In May, April opens the second row, June is added as an
    // invisible card, and July ends the loop: six cards.
    if (index % kMonthsPerRow == 0 && future) break;
    BtnMonth* button = _pooler.GetObj(monthTemplate, containerTF);
    button->entity().name = "Month:" + first.Format("yyyy-MM");
    ResetPlacement(button->entity());
    // The colour goes by the month's index and not the year, and each button gets its own copy of
    // the handler.
    button->Setup(first, _packsColorStore->TakeColor(index), future, monthClickEvent);
    ++shown;
  }
  // Rounds up to whole rows: six cards make two rows, 110 + 2 * 330 = 770, and a full year 110 + 4
  // * 330 = 1430.
  if (auto* rect = ui::RectOf(entity()))
    rect->sizeDelta.y = heightForRows((shown + kMonthsPerRow - 1) / kMonthsPerRow);
}

// Includes the invisible future months, which are active too. The pool is mutable because looking
// it up from a const method needs a non-const call.
std::vector<BtnMonth*> YearBoard::Months() const {
  if (!monthTemplate) return {};
  return _pooler.GetPooler(*monthTemplate).ListActive<BtnMonth>();
}

void YearBoard::OnCloned(const CloneMap& map) {
  txtYear = map.Remap(txtYear);
  containerTF = map.Remap(containerTF);
  monthTemplate = map.Remap(monthTemplate);
}

void PopupMonthChallenge::RequiredBindings(BindingCheck& check) const {
  check(yearBoardTemplate, "yearBoardTemplate");
  check(currentMonth, "currentMonth");
  check(currentDay, "currentDay");
}

// Refills on every opening, so wins and a change of date since the last one show up.
void PopupMonthChallenge::Open() {
  Popup::Open();
  if (yearBoardTemplate) yearBoardTemplate->entity().SetActive(false);
  ShowListYear();
}

void PopupMonthChallenge::ShowListYear() {
  ONESTROKE_CHECK(yearBoardTemplate);
  _pooler.InActiveAll();
  const DateTime now = Runtime::Now();
  // Newest year first. In year 2 the second condition would stop the list after two boards.
  for (int i = 0; i < yearCountShow && now.Year() - i >= 1; ++i) {  // the calendar starts at year 1
    YearBoard* board = _pooler.GetObj(yearBoardTemplate, containerTF);
    board->entity().name = "Year:" + std::to_string(now.Year() - i);
    ResetPlacement(board->entity());
    board->Setup(DateTime::Of(now.Year() - i, 1, 1), [this](const DateTime& month) { SelectMonth(month); });
  }
}

void PopupMonthChallenge::SelectMonth(const DateTime& month) {
  ONESTROKE_CHECK(currentMonth);
  ONESTROKE_CHECK(currentDay);
  // Both values are written before the event is raised, so a listener reads the new month together
  // with its new day.
  currentMonth->SetValue(month);
  currentDay->SetValue(TimeUtil::lastDayOfMonth(month, true));
  monthSelectedEvent.Raise();
}

void PopupMonthChallenge::OnEnable() {
  _languageChanged = CurrentLanguage::OnChangedLanguage().Connect([this](Language) { RefreshListYeaUI(); });
}

void PopupMonthChallenge::OnDisable() { _languageChanged.Reset(); }

std::vector<YearBoard*> PopupMonthChallenge::Years() const {
  if (!yearBoardTemplate) return {};
  return _pooler.GetPooler(*yearBoardTemplate).ListActive<YearBoard>();
}

}  // namespace onestroke
