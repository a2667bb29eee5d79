// Scenario commands on the screens: `press`, `back`, `restart`, `pause`, `resume`, `win`, `win-all`,
// the popups' events and their part of the state object.
#include <charconv>

#include <nlohmann/json.hpp>

#include "app/GameScenes.h"
#include "platform/core/Keyboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/core/Device.h"
#include "platform/core/Runtime.h"
#include "puzzle/level/LevelDataObject.h"
#include "screens/ingame/InGameScreens.h"
#include "screens/daily/PopupDailyChallenge.h"
#include "screens/levels/PopupSelectLevel.h"
#include "screens/monthly/PopupMonthChallenge.h"
#include "screens/packs/PopupListPacks.h"
#include "screens/packs/PopupPackLocked.h"
#include "screens/packs/PopupGameComplete.h"
#include "screens/packs/PopupPassAllLevelPack.h"
#include "screens/popups/PopupManager.h"
#include "app/PopupLayer.h"
#include "screens/settings/PopupSetting.h"
#include "screens/settings/PopupThemeDots.h"
#include "screens/stats/PopupStatistics.h"
#include "widgets/common/SwitchView.h"
#include "platform/core/Runtime.h"
#include "sim/Scenario.h"
#include "sim/ScenarioWords.h"
#include "widgets/localization/CurrentLanguage.h"
#include "widgets/common/VisibleButtons.h"

namespace onestroke::tool {

namespace {

constexpr int kMostAnimationFrames = 120;
constexpr int kMostStartupFrames = 600;

std::optional<int> Index(const std::string& text) {
  int value = 0;
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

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

nlohmann::ordered_json LevelSelectState(PopupSelectLevel& select) {
  nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
  if (select.lazyLoadView)
    for (const auto& [index, item] : select.lazyLoadView->ShowingItems())
      if (const auto* tile = dynamic_cast<const LevelItemUI*>(item))
        tiles.push_back({{"level", tile->level.id},
                         {"number", tile->tvLevel ? tile->tvLevel->text : std::string()},
                         {"passed", tile->IsPassed()},
                         {"playing", tile->IsPlayingMarked()}});
  const PackPtr& pack = select.pack();
  const float scroll = select.scrollRect ? select.scrollRect->verticalNormalizedPosition() : 1.f;
  return {{"pack", pack ? nlohmann::ordered_json(pack->GetId()) : nullptr},
          {"title", select.txtTitle ? select.txtTitle->text : std::string()},
          {"scroll", std::round(scroll * 1000) / 1000},
          {"tiles", tiles}};
}

const char* FromScreenName(FromScreen from) {
  switch (from) {
    case FromScreen::InGame: return "inGame";
    case FromScreen::ListPack: return "packs";
    case FromScreen::ListLevel: return "levels";
    case FromScreen::None: break;
  }
  return "none";
}

double Rounded(float share) { return std::round(static_cast<double>(share) * 1000) / 1000; }

nlohmann::ordered_json CalendarState(const PopupDailyChallenge& calendar) {
  nlohmann::ordered_json cells = nlohmann::ordered_json::array();
  if (calendar.grid)
    for (const BtnDailyMonth* cell : calendar.grid->Cells()) {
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
  auto shown = [](const Entity* e) { return e && e->activeSelf(); };
  const CupViews* cup = calendar.cupViews;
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

nlohmann::ordered_json MonthsState(const PopupMonthChallenge& board) {
  nlohmann::ordered_json years = nlohmann::ordered_json::array();
  for (const YearBoard* year : board.Years()) {
    nlohmann::ordered_json months = nlohmann::ordered_json::array();
    for (const BtnMonth* month : year->Months()) {
      const CupViews* cup = month->cupViews;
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

nlohmann::ordered_json StatisticsState(const PopupStatistics& screen) {
  const StatisticsFigures& f = screen.Figures();
  nlohmann::ordered_json packs = nlohmann::ordered_json::array();
  for (const PackFigures& pack : f.packs) packs.push_back({{"id", pack.id}, {"won", pack.won}, {"total", pack.total}});
  std::string played;
  for (const PopupStatistics::Row& row : screen.rows)
    if (row.key == "timePlayed" && row.value) played = row.value->text;
  return {{"levelsWon", f.levelsWon},   {"levelsTotal", f.levelsTotal}, {"dailyWon", f.dailyWon},
          {"streak", f.streak},         {"bestStreak", f.bestStreak},   {"hintsUsed", f.hintsUsed},
          {"secondsPlayed", f.secondsPlayed}, {"timePlayed", played}, {"packs", packs}};
}

nlohmann::ordered_json ThemesState(const PopupThemeDots& picker) {
  nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
  for (const ThemeDotItemUI* tile : picker.Tiles())
    if (tile->theme) tiles.push_back({{"id", tile->theme->id}, {"active", tile->IsActiveMarked()}});
  return tiles;
}

std::string TextOf(const Entity* e) {
  const ui::Text* text = e ? e->GetComponent<ui::Text>() : nullptr;
  return text ? text->text : std::string();
}

nlohmann::ordered_json SettingsState(const PopupSetting& settings) {
  nlohmann::ordered_json switches = nlohmann::ordered_json::object();
  for (const PopupSetting::SwitchRow& row : settings.switches) {
    const IValueRef<bool>* value = row.view ? row.view->boolObject : nullptr;
    switches[row.key] = {{"on", value ? nlohmann::ordered_json(value->Value()) : nullptr},
                         {"label", row.label ? row.label->text : std::string()}};
  }
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const Entity* row : settings.actionRows) rows.push_back(row->name);
  std::string textSize;  // the size marked in use
  for (const TextSizeItemUI* item : settings.textSizeItems)
    if (item->viewActive && item->viewActive->activeSelf()) textSize = item->entity().name.substr(item->entity().name.find(':') + 1);
  return {{"title", TextOf(settings.panel ? settings.panel->entity().FindChild("Title") : nullptr)},
          {"switches", switches},
          {"textSize", textSize},
          {"language", LanguageName(settings.ShownLanguage())},
          {"rows", rows}};
}

}  // namespace

void Scenario::WaitForPopupAnimations() {
  PopupManager* popups = _scene.popups;
  if (!popups || InTutorial()) return;
  auto animating = [popups] {
    for (Popup* p : popups->GetShowingPopup())
      if (p->IsAnimating()) return true;
    return popups->IsClosingAnimating();
  };
  for (int i = 0; i < kMostAnimationFrames && animating(); ++i) Frame();
}

std::optional<std::string> Scenario::Press(const Words& w) {
  if (w.size() != 2) return "press takes one button name";
  WaitForPopupAnimations();  // a person waits for a popup to settle before tapping in it
  const std::vector<ui::Button*> buttons = PressableButtons(_runner->engine());
  for (ui::Button* button : buttons)
    if (button->entity().name == w[1]) {
      PressButton(*button);
      Frame();
      WaitForPopupAnimations();
      return std::nullopt;
    }
  if (ui::Button* below = ScrollIntoReach(_runner->engine(), w[1])) {  // a row further down a list
    PressButton(*below);
    Frame();
    WaitForPopupAnimations();
    return std::nullopt;
  }
  std::string names;
  for (ui::Button* button : buttons) names += (names.empty() ? "" : ", ") + button->entity().name;
  return "no button '" + w[1] + "' to press; the buttons are: " + (names.empty() ? "(none)" : names);
}

std::optional<std::string> Scenario::Restart() {
  _runner->Pause();  // a quit: the pause notification saves every storage
  _scene = {};
  StartEngine();
  Engine& engine = _runner->engine();
  engine.RegisterScene(kStartupSceneIndex, [&engine](Scene& scene) { BuildStartupScene(scene, engine); });
  RegisterTutorialScene(kMainSceneIndex);
  RegisterMainScene(kMainSceneIndex, true);
  _tutorialPack = _run->packs.tutorial;
  engine.LoadScene(kStartupSceneIndex);
  for (int i = 0; i < kMostStartupFrames && !_scene.root && !_inTutorial; ++i) Frame();
  if (!_scene.root && !_inTutorial) return "the start-up scene opened no scene";
  Frame();  // the opening scene's first frame
  if (_adsWanted) StartAds();
  return std::nullopt;
}

std::optional<std::string> Scenario::Win(const Words& w) {
  if (w.size() != 3) return "win takes a pack index and a level index";
  auto p = Index(w[1]), l = Index(w[2]);
  const auto& packs = _run->packs.normal.Packs();
  if (!p || static_cast<size_t>(*p) >= packs.size()) return "no normal pack " + w[1];
  const PackPtr& pack = packs[static_cast<size_t>(*p)];
  if (!l || *l >= pack->CountLevels()) return "pack " + w[1] + " has no level " + w[2];
  const LevelPtr level = pack->GetLevelData(*l);
  if (!level) return "level " + w[2] + " of pack " + w[1] + " cannot be read";
  _stores->values.scores.SetLevelScore(level->GetId(), pack->GetId(), 1);
  _stores->values.winCount.SetValue(_stores->values.winCount.Value() + 1);
  return std::nullopt;
}

std::optional<std::string> Scenario::WinAll(const Words& w) {
  if (w.size() != 2) return "win-all takes a pack index";
  auto p = Index(w[1]);
  const auto& packs = _run->packs.normal.Packs();
  if (!p || static_cast<size_t>(*p) >= packs.size()) return "no normal pack " + w[1];
  for (int l = 0; l < packs[static_cast<size_t>(*p)]->CountLevels(); ++l)
    if (auto error = Win({"win", w[1], std::to_string(l)})) return error;
  return std::nullopt;
}

std::optional<std::string> Scenario::Network(const Words& w) {
  if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return "network takes on or off";
  auto* device = dynamic_cast<StubDevice*>(&Runtime::Device());
  if (!device) return "the device's network cannot be set in this run";
  device->networkReachable = w[1] == "on";
  return std::nullopt;
}

std::optional<std::string> Scenario::Alert(const Words& w) {
  PopupAlertMessage* popup = _scene.popups ? _scene.popups->GetPopup<PopupAlertMessage>() : nullptr;
  if (!popup) return "this screen has no message popup";
  if (w.size() > 1) {
    std::string text;
    for (size_t i = 1; i < w.size(); ++i) text += (i > 1 ? " " : "") + w[i];
    _runner->engine().Shared<ScreenStores>().alertMessage.setMessage(text);
  }
  popup->Open();
  Frame();
  WaitForPopupAnimations();
  return std::nullopt;
}

std::optional<std::string> Scenario::SetTheme(const Words& w) {
  if (w.size() != 2) return "set-theme takes a theme id";
  auto id = ParseInt(w[1]);
  if (!id) return "the theme id must be an integer";
  _stores->values.currentBgThemeDotIndex.SetValue(*id);
  return std::nullopt;
}

std::optional<std::string> Scenario::SetLanguage(const Words& w) {
  if (w.size() != 2) return "set-language takes the stored language text, such as Japanese";
  if (!Runtime::Prefs().SetString(CurrentLanguage::kPrefKey, w[1])) return "set-language: the text is not valid UTF-8";
  return std::nullopt;
}

void Scenario::SubscribePopupEvents() {
  PopupManager* popups = _scene.popups;
  if (!popups) return;
  for (Popup* popup : popups->Popups()) {
    const std::string kind = popup->KindName();
    popup->EventOnOpen.Subscribe([this, kind] { _out(nlohmann::json{{"event", "popupOpened"}, {"popup", kind}}.dump()); });
    popup->EventOnClose.Subscribe([this, kind] { _out(nlohmann::json{{"event", "popupClosed"}, {"popup", kind}}.dump()); });
  }
}

void Scenario::AddScreensState(nlohmann::ordered_json& state) const {
  using json = nlohmann::ordered_json;
  PopupManager* popups = _scene.popups;
  if (!popups) return;
  json kinds = json::array();
  for (Popup* popup : popups->ShowingBottomToTop()) {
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
      state["guideArrow"] = {std::round(at.x * 1000) / 1000, std::round(at.y * 1000) / 1000};
    }
    if (auto* picker = dynamic_cast<PopupThemeDots*>(popup)) {
      state["themes"] = ThemesState(*picker);
      const ThemeDotDataObject* drawn = _stores->themes.themeDot();  // what the board's dots are drawn from
      state["dotTheme"] = drawn ? nlohmann::ordered_json(drawn->id) : nullptr;
    }
    if (auto* settings = dynamic_cast<PopupSetting*>(popup)) state["settings"] = SettingsState(*settings);
    if (auto* statistics = dynamic_cast<PopupStatistics*>(popup)) state["statistics"] = StatisticsState(*statistics);
  }
  state["popups"] = kinds;
  Scene* scene = _runner->engine().CurrentScene();
  if (const Entity* badge = scene ? scene->Root().FindChild("Canvas/SafeArea/BottomBar/DailyChallenge/Badge") : nullptr)
    state["dailyBadge"] = badge->activeSelf();
  json names = json::array();
  for (ui::Button* button : PressableButtons(_runner->engine())) names.push_back(button->entity().name);
  state["buttons"] = names;
}

}  // namespace onestroke::tool
