// One scenario run: the real play field, headless at 60 frames per second, driven by script commands.
// Events are printed as JSON lines as they are raised; `state` prints the board as one JSON object.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameAds.h"
#include "app/GameRun.h"
#include "app/GameScenes.h"
#include "app/GameServices.h"
#include "app/MainSceneBuilder.h"
#include "app/TutorialSceneBuilder.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "sim/ScenarioExpect.h"
#include "Tool.h"

namespace onestroke::tool {

class Scenario {
 public:
  // `out` receives every printed line (one JSON object each).
  // `clock` is the runtime's clock, which `today` sets; level files are found from `scriptDir`.
  // With a remote settings address in `services`, the start-up's analytics check, analytics Setup and
  // the remote settings fetch run as in the game.
  Scenario(const std::filesystem::path& contentDir, FixedClock& clock, std::filesystem::path scriptDir,
           std::function<void(const std::string&)> out, ServiceAddresses services = {});
  // Saves the storages, as the game does when it pauses.
  ~Scenario();

  // Runs one script line; the error text of a bad line, none when it ran. An expectation that does not
  // hold is not a bad line: it is kept for TakeFailures.
  std::optional<std::string> Run(const std::string& line);
  // The expectations that did not hold since the last call, one text each.
  std::vector<std::string> TakeFailures() { return std::exchange(_failures, {}); }
  nlohmann::ordered_json State() const;

  // For the capture tools: the running game, its shared objects and the play field's scene.
  HeadlessRunner& runner() { return *_runner; }
  GameRun& run() { return *_run; }
  const MainScene& mainScene() const { return _scene; }
  // Draws the screen at `size` into a PNG file; the error text, none when it was written.
  std::optional<std::string> SaveScreen(const std::filesystem::path& file, PictureSize size);
  // Draws the screen at `size` as a screenshot does, and keeps the picture in `picture` when given.
  std::optional<std::string> DrawSettled(PictureSize size, Image* picture);
  // The shown labels whose last drawing did not fit their rectangle, and those that broke a word
  // inside, each as "path: text".
  struct TextFindings {
    std::vector<std::string> overflowing, brokenWords;
  };
  TextFindings TextFindingsOnScreen() const;
  TextFindings _textFindings;

 private:
  using Words = std::vector<std::string>;
  std::optional<std::string> Open(const Words& w);
  std::optional<std::string> OpenPack(const Words& w);
  std::optional<std::string> Finger(const Words& w);
  std::optional<std::string> TapOrDrag(const Words& w);
  std::optional<std::string> Wait(const Words& w);
  std::optional<std::string> SetHints(const Words& w);
  std::optional<std::string> Daily(const Words& w);
  std::optional<std::string> WinDay(const Words& w);
  std::optional<std::string> Today(const Words& w);
  std::optional<std::string> Now(const Words& w);
  std::optional<std::string> SetWins(const Words& w);
  // The saved dot theme id and the stored language, as any save may hold them (ScenarioScreens.cpp).
  std::optional<std::string> SetTheme(const Words& w);
  std::optional<std::string> SetLanguage(const Words& w);
  std::optional<std::string> Screenshot(const Words& w);
  std::optional<std::string> CheckText(const Words& w);
  // Lays the interface out for a screen of `size`, safe area whole, and draws the frame into `_screen`;
  // false without an offscreen renderer.
  bool DrawScreen(PictureSize size);
  std::optional<std::string> Key(const Words& w);

  // The ads (ScenarioAds.cpp): `ads ...`; the ad layer starts with the first `ads` command.
  std::optional<std::string> Ads(const Words& w);
  std::optional<std::string> AdsCall(const std::string& operation);
  void StartAds();
  nlohmann::ordered_json AdsState() const;
  // The game's buttons on screen that the banner or the MREC covers, even in part, by name.
  nlohmann::ordered_json CoveredButtons() const;
  bool _adsWanted = false;   // the script has asked for ads
  GameAds* _ads = nullptr;   // the run's ads, once started for the script

  void PrintEvent(const char* name, const LevelPtr& level = nullptr);
  void SubscribeSessionEvents();
  void SubscribePlayFieldEvents();
  std::function<void()> Printer(const char* name);
  // The level in `fileName` (relative to the script) as the only level of a pack "test"; or the error.
  std::variant<PackPtr, std::string> TestPack(const std::string& fileName) const;

  // The tutorial board (ScenarioTutorial.cpp): `tutorial [FILE]` puts it up instead of the play field;
  // the end of the tutorial brings the play field scene `gameplayScene` back.
  void RegisterTutorialScene(int gameplayScene);
  std::optional<std::string> Tutorial(const Words& w);
  bool InTutorial() const;
  void SubscribeTutorialEvents();
  // The play field the finger commands reach: the tutorial's or the main scene's.
  const GameView& Board() const;
  // The events every play field prints: touches, lines, refused moves and the win.
  void SubscribeBoardEvents(GameView& gv);
  Vec2 ScreenOfLevelPoint(Vec2 levelPoint) const;
  std::optional<Vec2> DotPoint(const std::string& id) const;
  void Frame() { _runner->Step(1); }
  // Lets the web requests in flight finish (at most a few seconds), so their effects come in script order.
  void SettleNetwork();
  void PrintAnalytics(const std::string& name, const AnalyticsParameters& parameters);
  // A new engine with the run's shared objects on it; the scenes are registered by the caller.
  void StartEngine();
  void RegisterMainScene(int index, bool openLastLevel);

  // Screens (ScenarioScreens.cpp): buttons, popups, the back key, restarts and quick progress.
  std::optional<std::string> Press(const Words& w);
  std::optional<std::string> Restart();
  // Why `command` cannot run on the scene on screen (the play screen's commands during the tutorial).
  std::optional<std::string> NotOnThisScreen(const std::string& command) const;
  std::optional<std::string> Win(const Words& w);
  std::optional<std::string> WinAll(const Words& w);
  // The popups over the board (ScenarioScreens.cpp): the device's network, the message popup.
  std::optional<std::string> Network(const Words& w);
  std::optional<std::string> Alert(const Words& w);
  void WaitForPopupAnimations();
  void SubscribePopupEvents();

  std::function<void(const std::string&)> _print;  // the caller's output
  std::function<void(const std::string&)> _out;    // every printed line but the state object, seen by the expectations
  ScenarioExpectations _expectations;
  std::vector<std::string> _failures;
  FixedClock& _clock;
  std::filesystem::path _scriptDir;
  std::filesystem::path _contentDir;
  ServiceAddresses _addresses;
  std::unique_ptr<HeadlessRunner> _runner;  // a new one for each run of the game (`restart`)
  GameRun* _run = nullptr;  // an engine shared object, so the scenes go before it as in the game
  PlayStores* _stores = nullptr;
  GameViewInstance* _session = nullptr;
  GameServices* _services = nullptr;  // an engine shared object too
  MainScene _scene;
  PackPtr _tutorialPack;     // the level pack the next `tutorial` puts up
  TutorialScene _tutorial;   // the tutorial scene while it is up
  bool _inTutorial = false;  // the tutorial scene is the current one
  std::unique_ptr<sdl::SdlRenderBackend> _screen;  // made by the first screenshot, resized for each
};

}  // namespace onestroke::tool
