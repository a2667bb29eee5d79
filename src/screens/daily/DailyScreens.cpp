// Calendar and cup views.
#include "screens/daily/DailyScreens.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "widgets/common/ColorContrast.h"
#include "widgets/common/InterfaceParts.h"
#include "widgets/art/ArtCatalog.h"

namespace onestroke {

namespace {

// Builds the daily calendar popup in code and arranges it for the window's shape.
// BuildDailyChallenge makes the frame, the month row, the cup, the weekday and day grids and the
// play button, then hands their pointers to the popup, the day grid and CalendarLayout. Button
// presses go back to the popup through callbacks, while the day cells write the chosen day to the
// binding they share. Many positions and sizes given while building are placeholders, because
// CalendarLayout::LateUpdate sets them again on every run from the size of the body.
const Color kAccent = Color::FromHex("#4C9AFF");  // the selected day, readable in light and dark
const Color kGold = Color::FromHex("#FFC94D");    // won days, the cup's fill, the stars

constexpr float kMonthRowHeight = 150;
constexpr float kCupRowHeight = 390;  // the cup, the days won and the streak
constexpr float kPlayRowHeight = 200;
constexpr float kHeadingShare = 0.55f;  // a weekday heading's height per cell height
constexpr int kWeekRows = 6;            // the most weeks a month touches
constexpr float kLargestCell = 150;
constexpr float kCupSize = 230;
// A won day's check: its centre and half its side as shares of the disc's side, from the disc's bottom
// (a corner then lies at 0.9 of the disc's radius).
constexpr float kCheckCentreShare = 0.2f;
constexpr float kCheckHalfShare = 0.13f;
constexpr float kWonDiscInset = 14;      // inside the selection ring's rim, which then shows around it
constexpr float kWonNumberShare = 0.58f;  // a won day's number, a little up to leave the check room

ui::Image* ImageOf(ui::RectTransform& rect, const Sprite& sprite, Color color) {
  auto* image = rect.entity().AddComponent<ui::Image>();
  image->sprite = sprite;
  image->color = color;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// A round button with an icon, in the circle colour.
ui::Button* AddIconButton(Entity& parent, const char* name, const char* icon, Vec2 anchor, Vec2 position, float size,
                          const PopupKit& kit, UiColorPainter& painter) {
  ui::RectTransform* rect = AddRect(parent, name, anchor, position, {size, size});
  auto* disc = rect->entity().AddComponent<ui::Image>();
  disc->sprite = RoundedPicture(160, 160, 80);
  painter.Add(disc, UiColorRole::CircleBkg);
  ui::Button* button = AddKitButton(rect->entity(), kit);
  ui::Image* image = ImageOf(*AddRect(rect->entity(), "Icon", {0.5f, 0.5f}, {0, 0}, {size * 0.5f, size * 0.5f}),
                             IconSprite(icon), Color::White());
  painter.Add(image, UiColorRole::Text1);
  return button;
}

// The day cell template, hidden: a soft tile, an accent ring when selected (a grey one marks today while
// another day is), a gold disc with its number and a check in dark ink once won (inside the
// ring), the number, and the number dimmed for days still to come.
BtnDailyMonth* BuildDayCell(Entity& parent, const PopupKit& kit, const DailyChallengeBindings& b) {
  ui::RectTransform* rect = AddRect(parent, "DayTemplate", {0, 1}, {0, 0}, {kLargestCell, kLargestCell});
  Entity& e = rect->entity();
  e.SetActive(false);
  auto* cell = e.AddComponent<BtnDailyMonth>();
  auto* painter = e.AddComponent<UiColorPainter>();
  painter->colors = kit.colors;
  e.AddComponent<ui::Image>()->color = Color::Clear();  // catches the tap over the whole cell
  cell->button = AddKitButton(e, kit);
  cell->button->disabledColor = Color::White();  // a day that takes no tap keeps its own look

  ui::RectTransform* unselected = AddCoveringRect(e, "UnSelect", 8);
  painter->Add(ImageOf(*unselected, RoundedPicture(160, 160, 80), Color::White()), UiColorRole::CircleBkg, 0.6f);
  cell->viewUnSelect = &unselected->entity();
  ui::RectTransform* selected = AddCoveringRect(e, "Selected", 2);
  ImageOf(*selected, ArtSprite(art_names::kDotRing), kAccent);
  cell->viewSelected = &selected->entity();
  ui::RectTransform* today = AddCoveringRect(e, "Today", 2);
  painter->Add(ImageOf(*today, ArtSprite(art_names::kDotRing), Color::White()), UiColorRole::Text2);
  cell->viewToday = &today->entity();

  ui::RectTransform* passed = AddCoveringRect(e, "Passed", kWonDiscInset);
  ImageOf(*passed, RoundedPicture(160, 160, 80), kGold);
  const Color ink = ReadableOn(kGold);
  ui::Text* wonNumber = AddLabel(passed->entity(), "Number", {0.5f, kWonNumberShare}, {0, 0}, {kLargestCell, 70}, 44, true,
                                 UiColorRole::Text1, *painter);
  painter->paints.pop_back();  // dark ink on gold in both modes
  wonNumber->color = ink;
  wonNumber->wrap = false;
  // The check sits under the number, its corners inside the disc at any cell size.
  ui::RectTransform* check = AddRect(passed->entity(), "Check", {0.5f, 0.5f}, {0, 0}, {0, 0});
  check->anchorMin = {0.5f - kCheckHalfShare, kCheckCentreShare - kCheckHalfShare};
  check->anchorMax = {0.5f + kCheckHalfShare, kCheckCentreShare + kCheckHalfShare};
  ImageOf(*check, IconSprite("icon_check"), ink);
  cell->viewPassed = &passed->entity();
  ui::Text* number = AddLabel(e, "Number", {0.5f, 0.5f}, {0, 0}, {kLargestCell, 70}, 44, true, UiColorRole::Text1,
                              *painter);
  number->wrap = false;
  cell->dayLabel = &number->entity();
  ui::Text* future = AddLabel(e, "Future", {0.5f, 0.5f}, {0, 0}, {kLargestCell, 70}, 44, false, UiColorRole::Text2,
                              *painter);
  future->wrap = false;
  painter->paints.back().alpha = 0.4f;
  cell->viewInFutureDay = &future->entity();
  cell->dayTexts = {number, wonNumber, future};
  cell->currentDaySelect = b.currentDay;
  return cell;
}

// Places `rect` by its top-left corner, `topLeft` from its parent's top-left corner (y down).
void PlaceTopLeft(ui::RectTransform& rect, Vec2 topLeft, Vec2 size) {
  // With both anchors and the pivot in the same corner, anchoredPosition is the offset of that
  // corner and sizeDelta is the full size. Interface y points up, hence the sign change: a top of
  // 150 becomes -150.
  rect.anchorMin = rect.anchorMax = {0, 1};
  rect.pivot = {0, 1};
  rect.anchoredPosition = {topLeft.x, -topLeft.y};
  rect.sizeDelta = size;
}

}  // namespace

CupViews* BuildCup(Entity& parent, const char* name, Vec2 anchor, Vec2 position, float size, UiColorPainter& painter) {
  ui::RectTransform* rect = AddRect(parent, name, anchor, position, {size, size});
  Entity& e = rect->entity();
  auto* cups = e.AddComponent<CupViews>();
  auto* active = e.AddComponent<ActiveCupView>();
  cups->activeCupView = active;
  active->rectTF = rect;
  active->setActiveOnStart = false;
  active->sizeStar = static_cast<int>(size * 0.2f);

  // Twinkles behind the cup, over a panel a little larger than it.
  ui::RectTransform* twinkles = AddRect(e, "Twinkles", {0.5f, 0.5f}, {0, 0}, {size * 1.5f, size * 1.3f});
  auto* dots = twinkles->entity().AddComponent<StarsDotsCupEffect>();
  dots->panel = twinkles;
  dots->starGenCount = 3;
  dots->sizeChild = size * 0.16f;
  for (int i = 0; i < dots->starGenCount; ++i) {
    ui::RectTransform* starRect = AddRect(twinkles->entity(), "Twinkle", {0.5f, 0.5f}, {0, 0}, {32, 32});
    auto* star = starRect->entity().AddComponent<StarEffect>();
    star->rectTF = starRect;
    star->img = ImageOf(*starRect, ArtSprite(art_names::kSparkle), kGold);
    dots->stars.push_back(star);
  }
  twinkles->entity().SetActive(false);
  active->starsDots = dots;

  // The empty cup in the secondary text colour: at least 3:1 on the cards and popups of both modes.
  ui::Image* empty = ImageOf(*AddCoveringRect(e, "Empty", 0), IconSprite("icon_cup"), Color::White());
  painter.Add(empty, UiColorRole::Text2);
  active->imgCup = ImageOf(*AddCoveringRect(e, "Filled", 0), IconSprite("icon_cup"), kGold);
  active->imgCup->type = ui::ImageType::Filled;
  active->imgCup->fillMethod = ui::FillMethod::Vertical;
  active->imgCup->fillOrigin = ui::FillOrigin::Bottom;
  active->imgCup->fillAmount = 0;

  // Stars pop in one by one around the rim and the handles.
  const Vec2 markers[] = {{-0.42f, 0.40f}, {0.44f, 0.30f}, {-0.30f, -0.34f}, {0.36f, -0.40f}, {0.02f, 0.56f}};
  for (Vec2 m : markers)
    active->starGifPosGen.push_back(AddRect(e, "StarMarker", {0.5f, 0.5f}, {m.x * size, m.y * size}, {1, 1}));
  ui::RectTransform* starRect = AddRect(e, "StarTemplate", {0.5f, 0.5f}, {0, 0}, {40, 40});
  auto* star = starRect->entity().AddComponent<StarAnimGif>();
  star->rectTF = starRect;
  star->img = ImageOf(*AddCoveringRect(starRect->entity(), "Picture", 0), IconSprite("icon_star"), kGold);
  starRect->entity().SetActive(false);
  active->starTemplate = star;
  return cups;
}

PopupDailyChallenge* BuildDailyChallenge(Entity& layer, const PopupKit& kit, const DailyChallengeBindings& b) {
  PopupFrame f = BuildPopupFrame(layer, "PopupDailyChallenge", {0, 0}, "common.dailyChallenge", kit);
  auto* popup = AttachPopup<PopupDailyChallenge>(f);
  popup->popupDailyChallengeInstance = b.instance;
  popup->gameViewInstance = b.session;
  popup->levelScoreStore = b.scores;
  popup->currentMonth = b.currentMonth;
  popup->currentDay = b.currentDay;
  if (auto* limit = f.panel->entity().GetComponent<PanelSizeLimit>()) limit->maxSize.x = 1800;  // room for two columns
  // The frame's close button is the way back to where the calendar came from.
  f.closeButton->entity().name = "BackButton";
  if (auto* close = f.closeButton->entity().GetComponent<PopupCloseButton>()) close->SetEnabled(false);
  f.closeButton->onClick.Subscribe([popup] { popup->BackToPreviousScreen(); });

  Entity& body = f.body->entity();
  auto* layout = body.AddComponent<CalendarLayout>();

  layout->monthRow = AddRect(body, "MonthRow", {0, 1}, {0, 0}, {0, kMonthRowHeight});
  Entity& monthRow = layout->monthRow->entity();
  ui::Button* prev = AddIconButton(monthRow, "PrevMonth", "icon_previous", {0, 0.5f}, {80, 0}, 120, kit, *f.painter);
  ui::Button* next = AddIconButton(monthRow, "NextMonth", "icon_next", {1, 0.5f}, {-80, 0}, 120, kit, *f.painter);
  prev->onClick.Subscribe([popup] { popup->PreviousMonth(); });
  next->onClick.Subscribe([popup] { popup->NextMonth(); });
  popup->btnPrevMonth = &prev->entity();
  popup->btnNextMonth = &next->entity();
  ui::Button* months = AddLabelButton(monthRow, "MonthsButton", "", {0.5f, 0.5f}, {0, 0}, {560, 120}, kit, *f.painter);
  months->onClick.Subscribe([popup] { popup->openMonthsEvent.Raise(); });
  layout->monthsButton = ui::RectOf(months->entity());
  popup->tvMonth = months->entity().FindChild("Text")->GetComponent<ui::Text>();
  popup->tvMonth->fontSize = 50;
  ui::RectTransform* calendarIcon = AddRect(months->entity(), "Icon", {1, 0.5f}, {-50, 0}, {48, 48});
  layout->monthsIcon = &calendarIcon->entity();
  layout->monthsTitle = ui::RectOf(popup->tvMonth->entity());
  f.painter->Add(ImageOf(*calendarIcon, IconSprite("icon_calendar"), Color::White()), UiColorRole::Text2);
  ui::RectTransform* titleRect = ui::RectOf(popup->tvMonth->entity());
  titleRect->anchorMin = {0, 0};
  titleRect->anchorMax = {1, 1};
  titleRect->sizeDelta = {-120, 0};  // clear of the icon on the right
  titleRect->anchoredPosition = {-20, 0};

  layout->cupRow = AddRect(body, "CupRow", {0, 1}, {0, 0}, {0, kCupRowHeight});
  popup->cupViews = BuildCup(layout->cupRow->entity(), "Cup", {0.5f, 1}, {0, -kCupSize / 2 - 10}, kCupSize, *f.painter);
  popup->tvDaysWon = AddLabel(layout->cupRow->entity(), "DaysWon", {0.5f, 0}, {0, 105}, {400, 70}, 48, true,
                              UiColorRole::Text2, *f.painter);
  popup->tvStreak = AddLabel(layout->cupRow->entity(), "Streak", {0.5f, 0}, {0, 35}, {0, 70}, 38, false,
                             UiColorRole::Text2, *f.painter);
  ui::RectTransform* streakRect = ui::RectOf(popup->tvStreak->entity());
  streakRect->anchorMin.x = 0;
  streakRect->anchorMax.x = 1;
  streakRect->sizeDelta.x = -60;
  popup->tvStreak->wrap = false;
  popup->tvStreak->minFontSize = 26;  // its box leaves room for the larger text sizes under the days won
  popup->statistics = b.statistics;

  layout->gridBlock = AddRect(body, "Grid", {0, 1}, {0, 0}, {7 * kLargestCell, 7 * kLargestCell});
  Entity& grid = layout->gridBlock->entity();
  ui::RectTransform* headingRow = AddRect(grid, "Weekdays", {0, 1}, {0, 0}, {0, 0});
  layout->headings = headingRow->entity().AddComponent<ui::GridLayoutGroup>();
  layout->headings->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->headings->constraintCount = 7;
  for (int i = 0; i < 7; ++i) {
    ui::Text* label = AddLabel(headingRow->entity(), "Weekday", {0, 1}, {0, 0}, {kLargestCell, 60}, 36, true,
                               UiColorRole::Text2, *f.painter);
    auto* heading = label->entity().AddComponent<BtnDailyWeek>();
    heading->textMesh = label;
    heading->dayIndex = i;
  }
  ui::RectTransform* daysRect = AddRect(grid, "Days", {0, 1}, {0, 0}, {0, 0});
  layout->days = daysRect->entity().AddComponent<ui::GridLayoutGroup>();
  layout->days->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->days->constraintCount = 7;
  auto* days = grid.AddComponent<GridDaysOfMonth>();
  days->levelScoreStore = b.scores;
  days->month = b.currentMonth;
  days->gameViewInstance = b.session;
  days->containerTF = &daysRect->entity();
  days->dayTemplate = BuildDayCell(grid, kit, b);
  popup->grid = days;

  layout->playRow = AddRect(body, "PlayRow", {0, 1}, {0, 0}, {0, kPlayRowHeight});
  popup->btnPlay = AddTextButton(layout->playRow->entity(), "PlayDay", "common.play", {0.5f, 0.5f}, {0, 0}, {520, 140},
                                 kit, *f.painter);
  // The one call to action: white on the accent colour in both modes.
  f.painter->paints.resize(f.painter->paints.size() - 2);
  popup->btnPlay->entity().GetComponent<ui::Image>()->color = kAccent;
  popup->btnPlay->entity().FindChild("Text")->GetComponent<ui::Text>()->color = Color::White();
  ui::RectTransform* playIcon = AddRect(popup->btnPlay->entity(), "Icon", {0, 0.5f}, {80, 0}, {60, 60});
  ImageOf(*playIcon, IconSprite("icon_play"), Color::White());
  popup->btnPlay->onClick.Subscribe([popup] { popup->PlaySelectedDay(); });
  return popup;
}

// Works from the body's current size on every run, so a resized or turned window needs no event. A
// body of 1800 by 1000 is wide, since 1800 exceeds 1150: the column takes 936 and the grid area is
// 804 by 940. A body of 1000 by 1800 is tall and leaves the grid 940 by 1060 between the cup and
// the play row.
void CalendarLayout::LateUpdate(float /*dt*/) {
  ui::RectTransform* body = ui::RectOf(entity());
  if (!body || !monthRow || !cupRow || !gridBlock || !playRow || !headings || !days) return;
  const Vec2 size = body->size();
  constexpr float kInset = 30;
  constexpr float kArrowRoom = 150;  // a month arrow and its margins, each side of the title
  _wide = size.x > size.y * 1.15f;
  // The left column in a wide window, the whole width in a tall one; the grid takes the rest.
  const float columnWidth = _wide ? std::min(size.x * 0.52f, 940.f) : size.x;
  const float gridAreaLeft = _wide ? columnWidth : 0;
  const float gridAreaTop = _wide ? 0 : kMonthRowHeight + kCupRowHeight;
  const Vec2 gridArea{(_wide ? size.x - columnWidth : size.x) - 2 * kInset,
                      size.y - gridAreaTop - (_wide ? 0 : kPlayRowHeight) - 2 * kInset};
  // The tighter direction decides, counting 7 columns across and 6.55 cells down, the heading
  // being 0.55 of a cell. An area of 804 by 940 allows 114.9 across and 143.5 down, so cells are
  // 114.9; the result stays within 40 to 150.
  const float cell = std::clamp(std::min(gridArea.x / 7, gridArea.y / (kWeekRows + kHeadingShare)), 40.f, kLargestCell);
  const Vec2 blockSize{7 * cell, (kWeekRows + kHeadingShare) * cell};

  // A tall window stacks the rows in its middle; a wide one spreads its left column over the height.
  const float stackHeight = kMonthRowHeight + kCupRowHeight + blockSize.y + 2 * kInset + kPlayRowHeight;
  // Dividing the spare height by three gives equal gaps above the month row, between the cup and
  // the play row, and below the play row. At a height of 1000 that is 320 / 3, about 107 each. In
  // a tall window the floor of 0 keeps the month row at the top when the stack is higher than the
  // body.
  const float columnTop = _wide ? (size.y - kMonthRowHeight - kCupRowHeight - kPlayRowHeight) / 3
                                : std::max(0.f, (size.y - stackHeight) * 0.4f);
  PlaceTopLeft(*monthRow, {0, columnTop}, {columnWidth, kMonthRowHeight});
  PlaceTopLeft(*cupRow, {0, columnTop + kMonthRowHeight}, {columnWidth, kCupRowHeight});
  const float gridTop = _wide ? kInset + (gridArea.y - blockSize.y) / 2 : columnTop + gridAreaTop + kInset;
  PlaceTopLeft(*gridBlock, {gridAreaLeft + kInset + (gridArea.x - blockSize.x) / 2, gridTop}, blockSize);
  const float playTop = _wide ? size.y - kPlayRowHeight - columnTop : gridTop + blockSize.y + kInset;
  // The limit keeps the play row's bottom edge inside the body when the stacked rows need more
  // height than there is.
  PlaceTopLeft(*playRow, {0, std::min(playTop, size.y - kPlayRowHeight)}, {columnWidth, kPlayRowHeight});
  // These three are optional, unlike the parts checked at the top: without them the rows are still
  // placed.
  if (monthsButton && monthsTitle && monthsIcon) {
    // A narrow title drops its icon to keep the month's name whole.
    monthsButton->sizeDelta.x = std::min(640.f, columnWidth - 2 * kArrowRoom);
    // A column of 936 gives a button of 636 and keeps the icon. A column of 700 gives 400, so the
    // icon goes and the title's margin shrinks from 120 to 20.
    const bool roomForIcon = monthsButton->sizeDelta.x >= 500;
    monthsIcon->SetActive(roomForIcon);
    monthsTitle->sizeDelta.x = roomForIcon ? -120 : -20;
    monthsTitle->anchoredPosition.x = roomForIcon ? -20 : 0;
  }
  headings->cellSize = {cell, cell * kHeadingShare};
  days->cellSize = {cell, cell};
  PlaceTopLeft(*ui::RectOf(headings->entity()), {0, 0}, {blockSize.x, cell * kHeadingShare});
  // Room for six weeks is reserved whatever the month, so the block keeps its height from month to
  // month. With cells of 100, the headings take 55 and the days 600, which together make the
  // block's 655.
  PlaceTopLeft(*ui::RectOf(days->entity()), {0, cell * kHeadingShare}, {blockSize.x, kWeekRows * cell});
}

}  // namespace onestroke
