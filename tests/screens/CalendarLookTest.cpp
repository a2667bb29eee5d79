// How the calendar and the board of months read: today's ring, a won day's check inside its disc, the
// cup's fill for the first days won, and the month cards' count, cup and name against their colours in
// light and dark mode.
#include <gtest/gtest.h>

#include "app/MainScreen.h"
#include "app/PopupLayer.h"
#include "platform/core/Entity.h"
#include "platform/core/Screen.h"
#include "platform/sdl/SdlPng.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/daily/PopupDailyChallenge.h"
#include "screens/monthly/PopupMonthChallenge.h"
#include "support/MainScreenFixture.h"
#include "support/TestSupport.h"
#include "widgets/common/ColorContrast.h"

namespace onestroke {
namespace {

// `front` drawn over the opaque `back`, as the screen shows it.
Color Drawn(Color front, Color back) {
  // The front's own alpha is the weight: black at alpha 0.25 over white keeps three quarters of
  // the white.
  Color mixed = Color::Lerp(back, front, front.a);
  // Lerp mixes the alphas too, so alpha 0.5 over 1 would leave 0.75. The result stands for a
  // finished screen colour and can serve as the opaque `back` of another call.
  mixed.a = 1;
  return mixed;
}

// Runs the popups on the loaded main screen with today fixed at 25 November 2026. Tests write
// wins, month and day into the run's stored values, open a popup, let time pass, then read the
// views.
class CalendarLookTest : public test::MainScreenFixture {
 protected:
  void SetUp() override {
    // The clock is set before the main screen loads, so whatever reads the date while loading
    // already sees this day.
    runtime.clock().Set(DateTime::Of(2026, 11, 25, 12, 0, 0));
    LoadMainScreen();
    OpenFirstPackLevel(0);
    runner.Step();
    calendar = main.popups->GetPopup<PopupDailyChallenge>();
    board = main.popups->GetPopup<PopupMonthChallenge>();
    // A fatal failure in SetUp keeps the test body from running, so tests use both pointers
    // unchecked.
    ASSERT_NE(calendar, nullptr);
    ASSERT_NE(board, nullptr);
  }
  // The screen facts are global state, and one test replaces them; without this its last window
  // size would leak into later tests.
  void TearDown() override { Screen::Set(savedScreen); }

  // Marks `count` days in a row, `first` included: 1 June with 3 marks 1, 2 and 3 June.
  void WinDays(DateTime first, int count) {
    for (int i = 0; i < count; ++i) run.stores.values.scores.SetIsDailyChallengePassed(first.AddDays(i), true);
  }
  const BtnDailyMonth* Cell(int dayOfMonth) const {
    // Searches the month now shown, so the calendar must be opened on it first. Cells that hold no
    // day are passed over before their date is read, and a day the month lacks gives null.
    for (const BtnDailyMonth* cell : calendar->grid->Cells())
      if (cell->isDayExisted && cell->day.Day() == dayOfMonth) return cell;
    return nullptr;
  }
  void OpenCalendarOn(DateTime month, DateTime day) {
    // Month and day are both stored before Open, so the popup opens on them.
    run.stores.values.currentMonth.SetValue(month);
    run.stores.values.currentDay.SetValue(day);
    calendar->Open();
    runner.RunFor(1);  // the opening animation and the layout
  }

  // Initialised while the fixture is constructed, before SetUp or a test can change the screen.
  const ScreenFacts savedScreen = Screen::Facts();
  PopupDailyChallenge* calendar = nullptr;
  PopupMonthChallenge* board = nullptr;
};

TEST_F(CalendarLookTest, TodayKeepsItsRingWhileAnotherDayIsSelected) {
  OpenCalendarOn(DateTime::Of(2026, 11, 1), DateTime::Of(2026, 11, 20));
  auto shown = [](const Entity* view) { return view->activeSelf(); };
  const BtnDailyMonth* today = Cell(25);
  const BtnDailyMonth* chosen = Cell(20);
  ASSERT_TRUE(today && chosen);
  EXPECT_TRUE(shown(today->viewToday));
  EXPECT_FALSE(shown(today->viewSelected));
  EXPECT_TRUE(shown(chosen->viewSelected));
  EXPECT_FALSE(shown(chosen->viewToday));

  // Choosing today: its selection ring stands for both.
  run.stores.values.currentDay.SetValue(DateTime::Of(2026, 11, 25));
  // No step runs between storing the day and these checks, so the views have to follow the value
  // at once.
  EXPECT_TRUE(shown(today->viewSelected));
  EXPECT_FALSE(shown(today->viewToday));
  EXPECT_FALSE(shown(chosen->viewSelected));

  // Another month holds no today.
  calendar->PreviousMonth();
  // October has a 25th as well, so a ring chosen by day number alone would fail here.
  for (const BtnDailyMonth* cell : calendar->grid->Cells()) EXPECT_FALSE(shown(cell->viewToday)) << cell->day.Day();
}

TEST_F(CalendarLookTest, AWonDaysCheckLiesInsideItsDiscAndReadsOnItInBothModes) {
  WinDays(DateTime::Of(2026, 11, 2), 1);
  const struct {
    const char* name;
    ScreenFacts screen;
  } windows[] = {
      {"tall", {720, 1280, 160, 1, {0, 0, 720, 1280}}},
      {"wide", {1280, 720, 160, 1, {0, 0, 1280, 720}}},
      {"small cells", {420, 600, 160, 1, {0, 0, 420, 600}}},
  };
  for (const auto& w : windows) {
    // The window size changes while the calendar is closed, so each pass opens and lays it out at
    // the new size.
    Screen::Set(w.screen);
    OpenCalendarOn(DateTime::Of(2026, 11, 1), DateTime::Of(2026, 11, 25));
    const BtnDailyMonth* won = Cell(2);
    ASSERT_TRUE(won && won->viewPassed->activeSelf()) << w.name;
    ui::RectTransform* disc = ui::RectOf(*won->viewPassed);
    ui::RectTransform* check = ui::RectOf(*won->viewPassed->FindChild("Check"));
    ASSERT_TRUE(disc && check) << w.name;
    const Rect discRect = disc->WorldRect();
    const Vec2 centre = discRect.Center();
    // Half the shorter side gives the largest circle that fits the rectangle: 60 by 50 gives 25.
    const float radius = std::min(discRect.width, discRect.height) / 2;
    Vec2 corners[4];
    check->GetWorldCorners(corners);
    // A disc is convex, so four corners inside it put the whole check inside.
    for (Vec2 corner : corners) {
      const Vec2 off{corner.x - centre.x, corner.y - centre.y};
      EXPECT_LE(std::sqrt(off.x * off.x + off.y * off.y), radius) << w.name;
      EXPECT_LT(corner.y, centre.y) << w.name << ": the check stays under the number";
    }
    calendar->Close();
  }

  for (bool dark : {false, true}) {
    // SwitchScreenMode toggles, so it is called only when the mode differs from the one wanted.
    if (run.stores.values.isDarkMode.Value() != dark) run.SwitchScreenMode();
    OpenCalendarOn(DateTime::Of(2026, 11, 1), DateTime::Of(2026, 11, 25));
    const BtnDailyMonth* won = Cell(2);
    const Color disc = won->viewPassed->GetComponent<ui::Image>()->color;
    // Drawn needs an opaque background, so the contrast checks below rest on this.
    EXPECT_EQ(disc.a, 1) << "dark " << dark;
    const Color number = won->viewPassed->FindChild("Number")->GetComponent<ui::Text>()->color;
    const Color mark = won->viewPassed->FindChild("Check")->GetComponent<ui::Image>()->color;
    EXPECT_GE(ContrastRatio(Drawn(number, disc), disc), 4.5f) << "dark " << dark;
    EXPECT_GE(ContrastRatio(Drawn(mark, disc), disc), 4.5f) << "dark " << dark;
    calendar->Close();
  }
}

// The cup's fill against the shipped picture: the first days won put gold on the cup's drawing, more
// with each day, and the picture's drawing lies where the fill expects it.
TEST(CupFill, TheFirstDaysWonFillPartOfTheDrawnCup) {
  const auto picture = sdl::LoadPng(test::ContentDir() / "art" / "icons" / "icon_cup.png");
  ASSERT_TRUE(picture);
  const int h = picture->height;
  // Drawn pixels in the rows from the bottom up to `fill` of the height (fill from the bottom).
  auto inkBelow = [&](float fill) {
    int ink = 0;
    // The cast rounds down: a height of 128 and a fill of 0.3 give 38 rows, y 90 to 127. Fill must
    // stay within 0 to 1, or y would leave the picture.
    const int rows = static_cast<int>(fill * static_cast<float>(h));
    for (int y = h - rows; y < h; ++y)
      for (int x = 0; x < picture->width; ++x) ink += picture->At(x, y).a > 0.5f;
    return ink;
  };
  const int all = inkBelow(1);
  ASSERT_GT(all, 0);
  EXPECT_EQ(inkBelow(CupFillLevel(0)), 0);
  // Starting from 0 makes the first day add ink too, not only the later ones.
  int previous = 0;
  for (int days = 1; days <= 3; ++days) {
    const int ink = inkBelow(CupFillLevel(static_cast<float>(days) / 31));
    EXPECT_GT(ink, previous) << days << " days";
    // One fiftieth of the ink: of 5000 drawn pixels, more than 100 must be covered.
    EXPECT_GT(ink, all / 50) << days << " days: a visible part of the cup";
    previous = ink;
  }
  EXPECT_EQ(inkBelow(CupFillLevel(1)), all);
  // The drawing's lowest and highest rows, against the shares the fill is made of.
  EXPECT_EQ(inkBelow(kCupInkBottom - 0.01f), 0);
  // Together with the check before it, this pins the lowest ink to within 0.01 of the height
  // around kCupInkBottom; the next two do the same for the top.
  EXPECT_GT(inkBelow(kCupInkBottom + 0.01f), 0);
  EXPECT_LT(inkBelow(kCupInkTop - 0.01f), all);
  EXPECT_EQ(inkBelow(kCupInkTop + 0.01f), all);
}

TEST_F(CalendarLookTest, MonthCardsShowTheirCountAndReadInBothModes) {
  WinDays(DateTime::Of(2026, 6, 1), 3);
  WinDays(DateTime::Of(2026, 9, 1), 30);
  for (bool dark : {false, true}) {
    if (run.stores.values.isDarkMode.Value() != dark) run.SwitchScreenMode();
    board->Open();
    runner.RunFor(1);
    const std::vector<BtnMonth*> months = board->Years().front()->Months();
    // Fatal, because the fixed indices below need all twelve cards. They count from zero: 5 is
    // June, 8 is September.
    ASSERT_EQ(months.size(), 12u);  // January to November, and December to come
    EXPECT_FALSE(months[11]->txtDaysWon->entity().activeSelf());
    EXPECT_EQ(months[0]->txtDaysWon->text, "0/31");
    EXPECT_EQ(months[5]->txtDaysWon->text, "3/30");
    EXPECT_EQ(months[8]->txtDaysWon->text, "30/30");
    for (const BtnMonth* month : months) {
      // A month still to come hides its count, as checked for December above.
      if (month->isFutureMonth) continue;
      const std::string name = month->txtMonth->text + (dark ? " dark" : " light");
      // The card's colour may be translucent, so it is flattened over the dialog first; cup and
      // count are then measured against the result.
      const Color card = Drawn(month->ContainerBG->color, run.stores.values.colorBackgDialog.Value());
      const Entity& cup = month->cupViews->entity();
      const Color empty = cup.FindChild("Empty")->GetComponent<ui::Image>()->color;
      EXPECT_GE(ContrastRatio(Drawn(empty, card), card), 3.f) << name << ": the empty cup";
      // The gold is held to a ratio in dark mode only.
      if (dark) {
        const Color gold = cup.FindChild("Filled")->GetComponent<ui::Image>()->color;
        EXPECT_GE(ContrastRatio(Drawn(gold, card), card), 3.f) << name << ": the cup's gold";
      }
      EXPECT_TRUE(month->txtDaysWon->entity().activeSelf()) << name;
      EXPECT_GE(ContrastRatio(Drawn(month->txtDaysWon->color, card), card), 4.5f) << name << ": the count";
      // The name lies on its chip, so its background is colorBg and not the card.
      EXPECT_GE(ContrastRatio(Drawn(month->txtMonth->color, month->colorBg), month->colorBg), 4.5f)
          << name << ": the name on its chip";
    }
    board->Close();
  }
}

TEST_F(CalendarLookTest, TheCalendarsEmptyCupStandsOutOnItsPopupInBothModes) {
  for (bool dark : {false, true}) {
    if (run.stores.values.isDarkMode.Value() != dark) run.SwitchScreenMode();
    OpenCalendarOn(DateTime::Of(2026, 11, 1), DateTime::Of(2026, 11, 25));
    // This cup is measured straight against the dialog's colour, with no card between.
    const Color back = run.stores.values.colorBackgDialog.Value();
    const Color empty = calendar->cupViews->entity().FindChild("Empty")->GetComponent<ui::Image>()->color;
    EXPECT_GE(ContrastRatio(Drawn(empty, back), back), 3.f) << "dark " << dark;
    calendar->Close();
  }
}

}  // namespace
}  // namespace onestroke
