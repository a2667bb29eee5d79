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

// At 60 frames a second this is 2 seconds, and the start-up limit below is 10. They are upper
// bounds, so an animation or a start-up that never ends cannot hang the run.
constexpr int kMostAnimationFrames = 120;
constexpr int kMostStartupFrames = 600;

// The whole text must be a number from 0 up: "3a" leaves characters over, "-1" is negative, and a
// number too large for int sets the error code. All three give nothing.
std::optional<int> Index(const std::string& text) {
  int value = 0;
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

}  // namespace

// Runs frames until no popup moves, asking again before each one. Reaching the limit is not
// reported: the caller simply goes on. On the tutorial board, or without popups, no frame runs.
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

// Looks first among the buttons a tap would reach now, then for one further down a list. After the
// press it runs a frame and waits again, so the next command finds the popups settled. If nothing
// fits, the message lists the names that could have been pressed.
std::optional<std::string> Scenario::Press(const Words& w) {
  if (w.size() != 2) return "press takes one button name";
  WaitForPopupAnimations();  // a person waits for a popup to settle before tapping in it
  const std::vector<ui::Button*> buttons = PressableButtons(_runner->engine());
  // When several buttons share the name, the first in the list is pressed.
  for (ui::Button* button : buttons)
    if (button->entity().name == w[1]) {
      PressButton(*button);
      Frame();
      WaitForPopupAnimations();
      return std::nullopt;
    }
  // Tried only after the search above fails, so a list does not scroll when its button is already
  // in reach.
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
  // Dropped before the engine starts anew, so that no pointer into the old scene is used
  // afterwards.
  _scene = {};
  StartEngine();
  // Taken after StartEngine, so that it refers to the engine now running.
  Engine& engine = _runner->engine();
  engine.RegisterScene(kStartupSceneIndex, [&engine](Scene& scene) { BuildStartupScene(scene, engine); });
  RegisterTutorialScene(kMainSceneIndex);
  RegisterMainScene(kMainSceneIndex, true);
  // Goes back to the shipped tutorial, so a level file given to an earlier `tutorial` command does
  // not outlast the restart.
  _tutorialPack = _run->packs.tutorial;
  engine.LoadScene(kStartupSceneIndex);
  // The start-up scene leads either to the play field, which sets the scene root, or to the
  // tutorial, which sets the flag. Either one ends the wait.
  for (int i = 0; i < kMostStartupFrames && !_scene.root && !_inTutorial; ++i) Frame();
  if (!_scene.root && !_inTutorial) return "the start-up scene opened no scene";
  Frame();  // the opening scene's first frame
  // Only when the script had started the ads before, so scripts without ads commands stay without
  // them.
  if (_adsWanted) StartAds();
  return std::nullopt;
}

// Writes the result straight into the stores without playing the level. The count of wins goes up
// on each call, also for a level already recorded.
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

// Goes through Win for each level, so a pack of 30 levels adds 30 to the count of wins. An error
// stops the loop, and the levels before it stay recorded.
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
  // Only the stub device has a switch for the network. With another kind of device the cast gives
  // null and the command is refused.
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
    // Stored before Open below, so the popup finds the new text when it opens. Without words after
    // the command the stored message is left as it is.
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

// Must run once for each newly built set of popups: a second call on the same set would print each
// event twice.
void Scenario::SubscribePopupEvents() {
  PopupManager* popups = _scene.popups;
  if (!popups) return;
  for (Popup* popup : popups->Popups()) {
    // Captured as a copy, so the handlers need no pointer to the popup to print its name.
    const std::string kind = popup->KindName();
    popup->EventOnOpen.Subscribe([this, kind] { _out(nlohmann::json{{"event", "popupOpened"}, {"popup", kind}}.dump()); });
    popup->EventOnClose.Subscribe([this, kind] { _out(nlohmann::json{{"event", "popupClosed"}, {"popup", kind}}.dump()); });
  }
}

}  // namespace onestroke::tool
