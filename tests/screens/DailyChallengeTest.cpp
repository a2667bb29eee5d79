// The daily challenge calendar on the main screen: damaged saved dates, days without a shipped level,
// the way back to each screen it can be opened from, the play screen's title while a day is played, and
// the weekday headings.
#include <functional>

#include <gtest/gtest.h>

#include "app/GameRun.h"
#include "app/MainScreen.h"
#include "app/PopupLayer.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/ui/Text.h"
#include "puzzle/play/GameView.h"
#include "screens/daily/PopupDailyChallenge.h"
#include "support/MainScreenFixture.h"
#include "widgets/localization/CurrentLanguage.h"

namespace onestroke {
namespace {

// The fixture stops the clock at noon on 25 December 2026, loads the main screen with a pack level
// open and fetches the calendar popup from the popup layer. Most tests then write a month and day
// into the saved values, open the calendar and compare its title, cells and selected day with what
// was saved. The saved values must be written before Open, because the tests look at what opening
// makes of them. Playing a day or going back is checked through events, the session's daily mode
// and the top bar's labels.
class DailyChallengeTest : public test::MainScreenFixture {
 protected:
  void SetUp() override {
    // Set before the screen loads, so loading and the tests see the same day. "December 2026" and
    // the choice of today below depend on it.
    runtime.clock().Set(DateTime::Of(2026, 12, 25, 12, 0, 0));
    LoadMainScreen();
    OpenFirstPackLevel(0);
    runner.Step();
    calendar = main.popups->GetPopup<PopupDailyChallenge>();
  }
  // Reads the grid as it stands for the month on show, so call it again after opening or changing
  // month.
  std::vector<const BtnDailyMonth*> PlayableCells() const {
    std::vector<const BtnDailyMonth*> playable;
    for (const BtnDailyMonth* cell : calendar->grid->Cells())
      if (cell->IsSelectable()) playable.push_back(cell);
    return playable;
  }

  PopupDailyChallenge* calendar = nullptr;
};

TEST_F(DailyChallengeTest, DatesOutsideTheOfferedMonthsOpenOnTodayInTheCurrentMonth) {
  const DateTime today = DateTime::Of(2026, 12, 25);
  // With today in December 2026 the offered months start at January 2024, so December 2023 misses
  // by one month. The last case has a valid month but a day six days ahead.
  const struct {
    const char* name;
    DateTime month, day;
  } cases[] = {
      {"a month far in the future", DateTime::Of(2031, 4, 1), DateTime::Of(2031, 4, 30)},
      {"a month before January two years back", DateTime::Of(2023, 12, 1), DateTime::Of(2023, 12, 31)},
      {"an unreadable date (year 1)", DateTime(), DateTime()},
      {"a day still to come in the current month", DateTime::Of(2026, 12, 1), DateTime::Of(2026, 12, 31)},
  };
  for (const auto& c : cases) {
    // Closed first, so that each case goes through a full opening with its own saved dates.
    calendar->Close();
    run.stores.values.currentMonth.SetValue(c.month);
    run.stores.values.currentDay.SetValue(c.day);
    calendar->Open();
    EXPECT_EQ(run.stores.values.currentMonth.Value().Date(), today) << c.name;
    EXPECT_EQ(run.stores.values.currentDay.Value().Date(), today) << c.name;
    EXPECT_EQ(calendar->tvMonth->text, "December 2026") << c.name;
    // Weeks start on Sunday and 1 December 2026 is a Tuesday, so two blank cells precede the 31
    // days.
    EXPECT_EQ(calendar->grid->Cells().size(), 2u + 31u) << c.name;
    EXPECT_TRUE(calendar->CanPlaySelectedDay()) << c.name;
  }
  // A month the calendar offers keeps its day.
  calendar->Close();
  // January 2025 is inside the offered range, which shows that opening does not simply reset every
  // saved date to today.
  run.stores.values.currentMonth.SetValue(DateTime::Of(2025, 1, 1));
  run.stores.values.currentDay.SetValue(DateTime::Of(2025, 1, 9));
  calendar->Open();
  EXPECT_EQ(calendar->tvMonth->text, "January 2025");
  EXPECT_EQ(run.stores.values.currentDay.Value(), DateTime::Of(2025, 1, 9));
}

TEST_F(DailyChallengeTest, ADayWithoutAShippedLevelCannotBeChosenOrPlayed) {
  // Packs are looked up by month, so six entries leave December without one although its days up
  // to the 25th have already come.
  main.gameView->packGroupDaily.listPacks.resize(6);  // daily packs for January to June only
  run.stores.values.currentMonth.SetValue(DateTime::Of(2026, 12, 1));
  run.stores.values.currentDay.SetValue(DateTime::Of(2026, 12, 20));
  calendar->Open();
  EXPECT_TRUE(PlayableCells().empty());
  EXPECT_FALSE(calendar->CanPlaySelectedDay());
  int played = 0;
  calendar->playDayEvent.Subscribe([&](const DateTime&) { ++played; });
  // Called although the day cannot be played: the method itself must refuse, raising no event and
  // leaving the daily mode off.
  calendar->PlaySelectedDay();
  EXPECT_EQ(played, 0);
  EXPECT_FALSE(run.session.isUserPlayingDailyChallengeMode());

  // June has its pack: every day of it can be played.
  calendar->PreviousMonth();
  // Five more steps after the one above: December to November, then November to June.
  for (int i = 0; i < 5; ++i) calendar->PreviousMonth();
  EXPECT_EQ(calendar->tvMonth->text, "June 2026");
  EXPECT_EQ(PlayableCells().size(), 30u);
  EXPECT_TRUE(calendar->CanPlaySelectedDay());
}

TEST_F(DailyChallengeTest, BackClosesTheCalendarAndRaisesOnlyTheEventOfWhereItCameFrom) {
  // Through the handle the entries use.
  PopupDailyChallengeInstance& instance = runner.engine().Shared<ScreenStores>().dailyChallenge;
  // The first case names no origin and runs before the handle is used, so going back must raise
  // nothing.
  const struct {
    std::function<void()> from;
    const char* raised;
  } cases[] = {
      {[] {}, ""},
      {[&] { instance.OpenFromListPack(); }, "packs"},
      {[&] { instance.OpenFromListLevel(); }, "levels"},
      {[&] { instance.OpenFromInGame(); }, "inGame"},
  };
  // Names are appended, so a wrong or additional event changes the string and fails the
  // comparison.
  std::string raised;
  calendar->ListPackBackEvent.Subscribe([&] { raised += "packs"; });
  calendar->ListLevelBackEvent.Subscribe([&] { raised += "levels"; });
  calendar->InGameBackEvent.Subscribe([&] { raised += "inGame"; });
  for (const auto& c : cases) {
    calendar->Open();
    c.from();
    // Cleared after the opening calls, so only what going back raises is compared.
    raised.clear();
    calendar->BackToPreviousScreen();
    EXPECT_FALSE(calendar->Showing()) << c.raised;
    EXPECT_EQ(raised, c.raised);
  }
}

TEST_F(DailyChallengeTest, ThePlayScreenShowsTheChallengesDayWhileItIsPlayed) {
  Entity* topBar = runner.engine().CurrentScene()->Root().FindChild("Canvas/SafeArea/TopBar");
  ASSERT_NE(topBar, nullptr);
  // Looks the text up at each call, so it serves both before and after the level changes.
  auto label = [topBar](const char* name) { return topBar->FindChild(name)->GetComponent<ui::Text>()->text; };
  run.stores.values.currentMonth.SetValue(DateTime::Of(2026, 11, 1));
  run.stores.values.currentDay.SetValue(DateTime::Of(2026, 11, 3));
  calendar->Open();
  calendar->PlaySelectedDay();
  runner.Step();
  EXPECT_TRUE(run.session.isUserPlayingDailyChallengeMode());
  EXPECT_EQ(label("PackName"), "Daily Challenge");
  EXPECT_EQ(label("Counter"), "Nov 3");

  // The index counts from 0, so level 1 shows as "2/" and the pack's level count.
  const PackPtr pack = OpenFirstPackLevel(1);  // any other level leaves the challenge
  runner.Step();
  EXPECT_FALSE(run.session.isUserPlayingDailyChallengeMode());
  EXPECT_EQ(label("PackName"), pack->GetPackName());
  EXPECT_EQ(label("Counter"), "2/" + std::to_string(pack->CountLevels()));
}

// The weekday headings speak the player's language, from Sunday as the calendar's weeks do.
TEST_F(DailyChallengeTest, WeekdayHeadingsAreThePlayersLanguageFromSunday) {
  const struct {
    Language language;
    std::vector<std::string> headings;
  } cases[] = {{Language::English, {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}},
               {Language::Russian, {"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"}},
               {Language::Japanese, {"日", "月", "火", "水", "木", "金", "土"}}};
  for (const auto& c : cases) {
    CurrentLanguage::SetSelectedLanguage(c.language);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(BtnDailyWeek::Heading(i), c.headings[static_cast<size_t>(i)]) << i;
  }
  // Leaves English selected at the end instead of the loop's last choice, Japanese.
  CurrentLanguage::SetSelectedLanguage(Language::English);
  // Indexes run from 0 for Sunday to 6 for Saturday; the neighbours on either side give an empty
  // heading.
  EXPECT_EQ(BtnDailyWeek::Heading(-1), "");
  EXPECT_EQ(BtnDailyWeek::Heading(7), "");
}

}  // namespace
}  // namespace onestroke
