// The popups' part of the state object, read from the open popups' components.
#include "app/ScreensState.h"

#include <cmath>
#include <string>

#include "app/GameState.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "puzzle/level/LevelDataObject.h"
#include "screens/daily/PopupDailyChallenge.h"
#include "screens/ingame/InGameScreens.h"
#include "screens/levels/PopupSelectLevel.h"
#include "screens/monthly/PopupMonthChallenge.h"
#include "screens/packs/PopupGameComplete.h"
#include "screens/packs/PopupListPacks.h"
#include "screens/packs/PopupPackLocked.h"
#include "screens/packs/PopupPassAllLevelPack.h"
#include "screens/settings/PopupSetting.h"
#include "screens/settings/PopupThemeDots.h"
#include "screens/stats/PopupStatistics.h"
#include "widgets/common/SwitchView.h"
#include "widgets/common/VisibleButtons.h"
#include "widgets/localization/CurrentLanguage.h"

namespace onestroke {

namespace {

// A tile that has no pack yet is skipped, so an entry's place in the array need not match the
// tile's place on screen. The progress is the label's text as drawn, not a recount, and a tile
// with a pack must therefore have its tvLevelPassed label.
nlohmann::ordered_json PackListState(const PopupListPacks& packs) {
  nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
  for (const PackItemUI* tile : packs.Tiles()) {
    if (!tile->currPack) continue;
    tiles.push_back({{"id", tile->currPack->GetId()},
                     {"name", tile->currPack->GetPackName()},
                     {"progress", tile->tvLevelPassed->text},
                     {"locked", !tile->isPackOpen},
                     {"completed", tile->IsCompleted()}});
  }
  return tiles;
}

// Reports the tiles that the lazy view holds as showing, not the pack's full list of levels, so a
// level missing here may simply be scrolled away. Items that are not level tiles drop out at the
// cast.
nlohmann::ordered_json LevelSelectState(PopupSelectLevel& select) {
  nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
  if (select.lazyLoadView)
    for (const auto& [index, item] : select.lazyLoadView->ShowingItems())
      if (const auto* tile = dynamic_cast<const LevelItemUI*>(item))
        tiles.push_back({{"level", tile->level.id},
                         {"number", tile->tvLevel ? tile->tvLevel->text : std::string()},
                         {"passed", tile->IsPassed()},
                         {"playing", tile->IsPlayingMarked()}});
  // The pack can be null, which gives a JSON null under "pack" so that a reader can tell it from a
  // pack with an empty id.
  const PackPtr& pack = select.pack();
  // Without a scroll rect the position reads as 1, the same as a list whose normalized position is
  // 1.
  const float scroll = select.scrollRect ? select.scrollRect->verticalNormalizedPosition() : 1.f;
  return {{"pack", pack ? nlohmann::ordered_json(pack->GetId()) : nullptr},
          {"title", select.txtTitle ? select.txtTitle->text : std::string()},
          {"scroll", std::round(scroll * 1000) / 1000},
          {"tiles", tiles}};
}

// These strings are part of the state's output, so renaming one changes what its readers see. The
// switch has no default: None, and a value outside the enum, leave it and read as "none".
const char* FromScreenName(FromScreen from) {
  switch (from) {
    case FromScreen::InGame: return "inGame";
    case FromScreen::ListPack: return "packs";
    case FromScreen::ListLevel: return "levels";
    case FromScreen::None: break;
  }
  return "none";
}

// Widens to double before rounding, so the JSON number comes out short: a share of two thirds
// becomes 0.667, where dividing in float would store 0.66699999....
double Rounded(float share) { return std::round(static_cast<double>(share) * 1000) / 1000; }

// The cells keep the grid's order, blanks included, so a cell's index is also its place in the
// grid. A calendar without a grid gives an empty array.
nlohmann::ordered_json CalendarState(const PopupDailyChallenge& calendar) {
  nlohmann::ordered_json cells = nlohmann::ordered_json::array();
  if (calendar.grid)
    for (const BtnDailyMonth* cell : calendar.grid->Cells()) {
      // A cell outside the month carries only the "blank" key. Readers must check it before they
      // ask for "day" or the other flags.
      if (!cell->isDayExisted) {
        cells.push_back({{"blank", true}});
        continue;
      }
      cells.push_back({{"day", cell->day.Format("yyyy-MM-dd")},
                       {"blank", false},
                       {"future", cell->IsFuture()},
                       {"passed", cell->isPassed},
                       {"selected", cell->IsSelected()},
                       {"todayRing", cell->viewToday && cell->viewToday->activeSelf()},
                       {"playable", cell->IsSelectable()}});
    }
  // A missing view counts as hidden. activeSelf looks at the entity's own switch, so an inactive
  // parent does not change the answer.
  auto shown = [](const Entity* e) { return e && e->activeSelf(); };
  const CupViews* cup = calendar.cupViews;
  // Parts the view lacks fall back to plain values: no cup gives a fill of 0 and no stars, a
  // missing label an empty string. "play" asks the calendar itself, so it follows the same rule as
  // the screen.
  return {{"title", calendar.tvMonth ? calendar.tvMonth->text : std::string()},
          {"from", FromScreenName(calendar.OpenFrom())},
          {"prev", shown(calendar.btnPrevMonth)},
          {"next", shown(calendar.btnNextMonth)},
          {"cup", cup ? Rounded(cup->percentDone) : 0.0},
          {"stars", cup && cup->activeCupView && cup->activeCupView->IsActiveCup()},
          {"daysWon", calendar.tvDaysWon ? calendar.tvDaysWon->text : std::string()},
          {"streak", calendar.tvStreak ? calendar.tvStreak->text : std::string()},
          {"play", calendar.CanPlaySelectedDay()},
          {"cells", cells}};
}

// Gives one object per year with its months nested inside, both in the order the board holds them.
nlohmann::ordered_json MonthsState(const PopupMonthChallenge& board) {
  nlohmann::ordered_json years = nlohmann::ordered_json::array();
  for (const YearBoard* year : board.Years()) {
    nlohmann::ordered_json months = nlohmann::ordered_json::array();
    for (const BtnMonth* month : year->Months()) {
      const CupViews* cup = month->cupViews;
      // "daysWon" is read only while its label is switched on. A hidden label may still hold text,
      // which would otherwise be reported as if the player saw it.
      months.push_back({{"name", month->txtMonth ? month->txtMonth->text : std::string()},
                        {"future", month->isFutureMonth},
                        {"fill", cup ? Rounded(cup->percentDone) : 0.0},
                        {"stars", cup && cup->activeCupView && cup->activeCupView->IsActiveCup()},
                        {"daysWon", month->txtDaysWon && month->txtDaysWon->entity().activeSelf()
                                        ? month->txtDaysWon->text
                                        : std::string()}});
    }
    years.push_back({{"year", year->year.Year()}, {"months", months}});
  }
  return years;
}

// Most figures come from the screen's data, but "timePlayed" is taken from the drawn row. With
// "secondsPlayed" beside it, the raw number and its formatted text can be compared.
nlohmann::ordered_json StatisticsState(const PopupStatistics& screen) {
  const StatisticsFigures& f = screen.Figures();
  nlohmann::ordered_json packs = nlohmann::ordered_json::array();
  for (const PackFigures& pack : f.packs) packs.push_back({{"id", pack.id}, {"won", pack.won}, {"total", pack.total}});
  std::string played;
  // The row is found by its key, not its position. If no row has that key, or its value label is
  // missing, the text stays empty.
  for (const PopupStatistics::Row& row : screen.rows)
    if (row.key == "timePlayed" && row.value) played = row.value->text;
  return {{"levelsWon", f.levelsWon},   {"levelsTotal", f.levelsTotal}, {"dailyWon", f.dailyWon},
          {"streak", f.streak},         {"bestStreak", f.bestStreak},   {"hintsUsed", f.hintsUsed},
          {"secondsPlayed", f.secondsPlayed}, {"timePlayed", played}, {"packs", packs}};
}

// Tiles without a theme are left out. "active" is the mark on the tile, while the theme the board
// draws from is reported apart as "dotTheme".
nlohmann::ordered_json ThemesState(const PopupThemeDots& picker) {
  nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
  for (const ThemeDotItemUI* tile : picker.Tiles())
    if (tile->theme) tiles.push_back({{"id", tile->theme->id}, {"active", tile->IsActiveMarked()}});
  return tiles;
}

// Looks for the text on the entity itself, not on its children. A null entity and one without a
// text component both give an empty string, so callers can pass a failed lookup straight in.
std::string TextOf(const Entity* e) {
  const ui::Text* text = e ? e->GetComponent<ui::Text>() : nullptr;
  return text ? text->text : std::string();
}

// Switches are an object keyed by row, so two rows with the same key would leave only the later
// one. The action rows are an array of entity names in screen order.
nlohmann::ordered_json SettingsState(const PopupSetting& settings) {
  nlohmann::ordered_json switches = nlohmann::ordered_json::object();
  for (const PopupSetting::SwitchRow& row : settings.switches) {
    const IValueRef<bool>* value = row.view ? row.view->boolObject : nullptr;
    // A switch with no bound value reads as null, which keeps it apart from one that is off.
    switches[row.key] = {{"on", value ? nlohmann::ordered_json(value->Value()) : nullptr},
                         {"label", row.label ? row.label->text : std::string()}};
  }
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const Entity* row : settings.actionRows) rows.push_back(row->name);
  std::string textSize;  // the size marked in use
  // The size is the part of the entity's name after the first colon: "Size:Large" would give
  // "Large". With no colon, find returns npos, adding 1 wraps to 0, and the whole name is kept. If
  // several were marked, the last would win.
  for (const TextSizeItemUI* item : settings.textSizeItems)
    if (item->viewActive && item->viewActive->activeSelf()) textSize = item->entity().name.substr(item->entity().name.find(':') + 1);
  return {{"title", TextOf(settings.panel ? settings.panel->entity().FindChild("Title") : nullptr)},
          {"switches", switches},
          {"textSize", textSize},
          {"language", LanguageName(settings.ShownLanguage())},
          {"rows", rows}};
}

}  // namespace

// Goes through the showing popups once and lets each cast pick out the kinds that have contents to
// report. This function writes no contents key for a popup that is not showing, so readers should
// test for the key first.
void AddScreensState(Engine& engine, PopupManager& popups, const PlayStores& stores, nlohmann::ordered_json& state) {
  using json = nlohmann::ordered_json;
  json kinds = json::array();
  for (Popup* popup : popups.ShowingBottomToTop()) {
    // Every showing popup is named here, also those with no contents of their own below.
    kinds.push_back(popup->KindName());
    if (auto* packs = dynamic_cast<PopupListPacks*>(popup)) state["packs"] = PackListState(*packs);
    if (auto* select = dynamic_cast<PopupSelectLevel*>(popup)) state["levelSelect"] = LevelSelectState(*select);
    if (auto* locked = dynamic_cast<PopupPackLocked*>(popup))
      state["packLocked"] = locked->textContent ? locked->textContent->text : std::string();
    if (auto* calendar = dynamic_cast<PopupDailyChallenge*>(popup)) state["calendar"] = CalendarState(*calendar);
    if (auto* board = dynamic_cast<PopupMonthChallenge*>(popup)) state["months"] = MonthsState(*board);
    if (auto* complete = dynamic_cast<PopupPassAllLevelPack*>(popup))
      state["packComplete"] = complete->txtDes ? complete->txtDes->text : std::string();
    if (auto* closing = dynamic_cast<PopupGameComplete*>(popup))
      state["gameComplete"] = closing->totals ? closing->totals->text : std::string();
    if (auto* gift = dynamic_cast<PopupGiftHintDaily*>(popup))
      state["gift"] = gift->textHintCount ? gift->textHintCount->text : std::string();
    if (auto* ask = dynamic_cast<PopupAskByHint*>(popup))
      state["nextHint"] = ask->txtNextHint ? ask->txtNextHint->text : std::string();
    if (auto* alert = dynamic_cast<PopupAlertMessage*>(popup))
      state["alert"] = alert->contentText ? alert->contentText->text : std::string();
    if (auto* guide = dynamic_cast<PopupDirectionGuide*>(popup)) {
      const Vec2 at = guide->ArrowPosition();
      // Two numbers in braces become a JSON array, [x, y], each rounded to three decimals.
      state["guideArrow"] = {std::round(at.x * 1000) / 1000, std::round(at.y * 1000) / 1000};
    }
    if (auto* picker = dynamic_cast<PopupThemeDots*>(popup)) {
      state["themes"] = ThemesState(*picker);
      const ThemeDotDataObject* drawn = stores.themes.themeDot();  // what the board's dots are drawn from
      state["dotTheme"] = drawn ? nlohmann::ordered_json(drawn->id) : nullptr;
    }
    if (auto* settings = dynamic_cast<PopupSetting*>(popup)) state["settings"] = SettingsState(*settings);
    if (auto* statistics = dynamic_cast<PopupStatistics*>(popup)) state["statistics"] = StatisticsState(*statistics);
  }
  // Written after the loop, so "popups" is there as an empty array when nothing shows.
  state["popups"] = kinds;
  Scene* scene = engine.CurrentScene();
  // The badge is found by its path of entity names, so renaming or moving any entity on the way
  // makes the key disappear instead of reading false.
  if (const Entity* badge = scene ? scene->Root().FindChild("Canvas/SafeArea/BottomBar/DailyChallenge/Badge") : nullptr)
    state["dailyBadge"] = badge->activeSelf();
  json names = json::array();
  json points = json::object();
  // Names may repeat. "buttons" keeps each one, while "buttonPoints" keeps the first point found
  // for a name, which belongs to the topmost button because the list runs from the top down. A
  // button without a rect is named but gets no point.
  for (ui::Button* button : PressableButtons(engine)) {
    const std::string& name = button->entity().name;
    names.push_back(name);
    ui::RectTransform* rect = ui::RectOf(button->entity());
    if (rect && !points.contains(name)) points[name] = WindowPoint(rect->WorldRect().Center());
  }
  state["buttons"] = names;
  state["buttonPoints"] = points;
}

}  // namespace onestroke
