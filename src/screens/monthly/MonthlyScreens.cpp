// Monthly board views.
#include "screens/monthly/MonthlyScreens.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "screens/daily/DailyScreens.h"
#include "widgets/common/InterfaceParts.h"

namespace onestroke {

namespace {

// Assembles the month board's widgets in code and hands back the popup that drives them.
// BuildMonthChallenge makes the frame and the scroll list, BuildYearBoard the hidden pattern of a
// year, and BuildMonthButton the hidden pattern of a month inside it. Nothing is filled in here:
// PopupMonthChallenge copies the year pattern when it opens, and each copy then copies its own
// month pattern. Scores and colours travel as borrowed pointers from the bindings into the
// patterns, and the copies share them.
constexpr Vec2 kMonthSize{280, 300};
constexpr float kMonthGap = 30;
constexpr float kStripHeight = 84;
constexpr float kNarrowestMonth = 200;
constexpr float kCupTop = 10;     // the cup's gap under the card's top edge
constexpr float kCupSize = 128;
constexpr float kCountHeight = 64;  // the days won, under the cup

// Narrows the month cards of a year to the board's width (a narrow window), three a row.
class MonthGridFit : public ComponentOf<MonthGridFit> {
 public:
  ui::GridLayoutGroup* grid = nullptr;
  // Takes 40 units of margin and the two gaps from the board's width and splits the rest in three.
  // A board 820 wide gives (820 - 40 - 60) / 3 = 240 a card and a grid of 780. From 940 up the
  // cards stay at 280; below 700 they stop at 200. Only the width changes, so YearBoard's row
  // height still holds.
  void LateUpdate(float /*dt*/) override {
    ui::RectTransform* rect = ui::RectOf(entity());
    ui::RectTransform* board = rect ? rect->parentRect() : nullptr;
    if (!board || !grid) return;
    const float width = std::clamp((board->size().x - 40 - 2 * kMonthGap) / 3, kNarrowestMonth, kMonthSize.x);
    grid->cellSize.x = width;
    rect->sizeDelta.x = 3 * width + 2 * kMonthGap;
  }
  // Without this a copied board would resize the template's grid instead of its own.
  void OnCloned(const CloneMap& map) override { grid = map.Remap(grid); }
};

BtnMonth* BuildMonthButton(Entity& parent, const PopupKit& kit, const MonthChallengeBindings& b) {
  ui::RectTransform* rect = AddRect(parent, "MonthTemplate", {0, 1}, {0, 0}, kMonthSize);
  Entity& e = rect->entity();
  // Hidden before BtnMonth is added: its OnEnable dereferences button, which is set only further
  // down.
  e.SetActive(false);
  auto* month = e.AddComponent<BtnMonth>();
  month->painter = e.AddComponent<UiColorPainter>();
  month->painter->colors = kit.colors;
  month->ContainerBG = e.AddComponent<ui::Image>();
  month->ContainerBG->sprite = RoundedPicture(static_cast<int>(kMonthSize.x), static_cast<int>(kMonthSize.y), 40);
  month->painter->Add(month->ContainerBG, UiColorRole::CardSquareBtn);
  month->button = AddKitButton(e, kit);
  month->button->disabledColor = Color::White();  // a future month is invisible, not greyed
  month->cupViews = BuildCup(e, "Cup", {0.5f, 1}, {0, -kCupTop - kCupSize / 2}, kCupSize, *month->painter);
  // The box is 180 wide, so it fits even the narrowest card without following MonthGridFit. It
  // runs from 138 to 202 under the card's top, and the strip begins at 300 - 14 - 84 = 202: a
  // change to one of these heights moves the text into the strip.
  month->txtDaysWon = AddLabel(e, "DaysWon", {0.5f, 1}, {0, -kCupTop - kCupSize - kCountHeight / 2},
                               {kNarrowestMonth - 20, kCountHeight}, 38, true, UiColorRole::Text1, *month->painter);
  month->txtDaysWon->wrap = false;
  month->txtDaysWon->minFontSize = 26;  // shrinks at the larger text sizes rather than spill

  ui::RectTransform* strip = AddRect(e, "Strip", {0.5f, 0}, {0, kStripHeight / 2 + 14}, {kMonthSize.x - 28, kStripHeight});
  // Anchored to both sides, the strip follows the card as MonthGridFit narrows it: 252 wide on a
  // card of 280, 172 on one of 200.
  strip->anchorMin.x = 0;
  strip->anchorMax.x = 1;
  strip->sizeDelta.x = -28;  // as wide as the card, less a margin
  month->bottomBG = strip->entity().AddComponent<ui::Image>();
  month->bottomBG->sprite = RoundedPicture(static_cast<int>(kMonthSize.x - 28), static_cast<int>(kStripHeight), 30);
  month->bottomBG->raycastTarget = false;
  month->txtMonth = AddLabel(strip->entity(), "Name", {0.5f, 0.5f}, {0, 0}, {kMonthSize.x - 40, kStripHeight}, 44,
                             true, UiColorRole::Text1, *month->painter);
  ui::RectOf(month->txtMonth->entity())->anchorMin.x = 0;
  ui::RectOf(month->txtMonth->entity())->anchorMax.x = 1;
  ui::RectOf(month->txtMonth->entity())->sizeDelta.x = -12;
  // Drops the paint that AddLabel has just added for the name, so it must come before anything
  // else is added to this painter.
  month->painter->paints.pop_back();  // the month's colour sets the ink (BtnMonth::RefreshView)
  month->txtMonth->wrap = false;
  month->_levelScoreStore = b.scores;
  return month;
}

YearBoard* BuildYearBoard(Entity& parent, const PopupKit& kit, const MonthChallengeBindings& b) {
  ui::RectTransform* rect = AddRect(parent, "YearTemplate", {0.5f, 1}, {0, 0}, {0, 0});
  Entity& e = rect->entity();
  e.SetActive(false);
  auto* board = e.AddComponent<YearBoard>();
  auto* painter = e.AddComponent<UiColorPainter>();
  painter->colors = kit.colors;
  // Must agree with the layout below: the grid hangs headerHeight under the top, and a row is a
  // card and its gap, 300 + 30. YearBoard::heightForRows relies on both.
  board->headerHeight = 110;
  board->rowHeight = kMonthSize.y + kMonthGap;
  board->txtYear = AddLabel(e, "Year", {0.5f, 1}, {0, -55}, {600, 90}, 56, true, UiColorRole::Text1, *painter);
  ui::RectTransform* months = AddRect(e, "Months", {0.5f, 1}, {0, -board->headerHeight}, {0, 0});
  months->pivot = {0.5f, 1};
  auto* grid = months->entity().AddComponent<ui::GridLayoutGroup>();
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  // The same three as kMonthsPerRow in PopupMonthChallenge.cpp and the divisor in MonthGridFit;
  // change them together.
  grid->constraintCount = 3;
  grid->cellSize = kMonthSize;
  grid->spacing = {kMonthGap, kMonthGap};
  months->sizeDelta = {3 * kMonthSize.x + 2 * kMonthGap, 4 * kMonthSize.y + 3 * kMonthGap};
  months->entity().AddComponent<MonthGridFit>()->grid = grid;
  board->containerTF = &months->entity();
  board->_packsColorStore = b.colors;
  board->_levelScoreStore = b.scores;
  // Sits beside the grid within the year template, so each copied year brings its own month
  // template, which YearBoard::OnCloned points it to.
  board->monthTemplate = BuildMonthButton(e, kit, b);
  return board;
}

}  // namespace

PopupMonthChallenge* BuildMonthChallenge(Entity& layer, const PopupKit& kit, const MonthChallengeBindings& b) {
  PopupFrame f = BuildPopupFrame(layer, "PopupMonthChallenge", {0, 0}, "screens.monthlyTitle", kit);
  f.title->fontSize = 52;  // a longer title than most, clear of the close button in a narrow window
  auto* popup = AttachPopup<PopupMonthChallenge>(f);
  popup->currentMonth = b.currentMonth;
  popup->currentDay = b.currentDay;

  ScrollList list = BuildScrollList(f.body->entity(), 0);
  auto* stack = list.content->entity().AddComponent<ui::VerticalLayoutGroup>();
  stack->padding = {20, 20, 10, 40};
  stack->spacing = 20;
  // The content grows with its boards, whose heights YearBoard::RefreshView sets.
  stack->fitHeight = true;
  popup->containerTF = &list.content->entity();
  // Kept outside the scrolled content, which holds only the copies.
  popup->yearBoardTemplate = BuildYearBoard(f.body->entity(), kit, b);
  return popup;
}

}  // namespace onestroke
