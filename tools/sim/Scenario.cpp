// Scenario commands, the printed events and the state object.
#include "sim/Scenario.h"

#include "app/GameState.h"
#include "sim/ScenarioWords.h"

#include <cctype>
#include <chrono>
#include <thread>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/MainScreen.h"
#include "app/PopupLayer.h"
#include "platform/core/Files.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Screen.h"
#include "platform/scene/SceneRenderer.h"
#include "platform/sdl/SdlPng.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/ui/Text.h"
#include "puzzle/board/GameConst.h"
#include "puzzle/board/PathManager.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/level/LevelDataObject.h"
#include "puzzle/play/GameView.h"
#include "puzzle/play/HintCaller.h"
#include "puzzle/play/HintHandView.h"
#include "puzzle/session/GameStatusUpdater.h"

namespace onestroke::tool {

namespace {

// "D", "7", "Left", "F12", "ctrl+Z", "shift+Tab": a key as the desktop game takes it; none for a name it
// does not know.
std::optional<KeyPress> KeyNamed(std::string name) {
  KeyPress press;
  // Takes the modifier prefixes off in whichever order they come. "ctrl+shift+Z" goes round twice
  // and leaves "Z" with both flags set; the third pass finds no prefix and ends the loop. The
  // prefixes must be in lower case.
  for (bool more = true; more;) {
    more = false;
    if (name.rfind("ctrl+", 0) == 0) {
      press.ctrl = more = true;
      name.erase(0, 5);
    } else if (name.rfind("shift+", 0) == 0) {
      press.shift = more = true;
      name.erase(0, 6);
    }
  }
  // The case of a letter does not matter: "d" and "D" both give KeyCode::A + 3, and shift is set
  // by its prefix alone. This relies on the letter codes following each other without gaps. The
  // unsigned char casts are needed because the character functions are undefined for negative
  // values.
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
    press.key = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (std::toupper(static_cast<unsigned char>(name[0])) - 'A'));
    return press;
  }
  // "7" gives KeyCode::Digit0 + 7, so the digit codes must run in order too.
  if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]))) {
    press.key = static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (name[0] - '0'));
    return press;
  }
  // Longer names must match exactly, case included, so "left" is unknown. "Return" and "Enter" are
  // the same key.
  static const std::map<std::string, KeyCode> named = {
      {"Left", KeyCode::Left},     {"Right", KeyCode::Right},   {"Up", KeyCode::Up},
      {"Down", KeyCode::Down},     {"Escape", KeyCode::Escape}, {"Enter", KeyCode::Enter},
      {"Return", KeyCode::Enter},  {"Space", KeyCode::Space},   {"Tab", KeyCode::Tab},
      {"Backspace", KeyCode::Backspace}, {"PageUp", KeyCode::PageUp}, {"PageDown", KeyCode::PageDown},
      {"F12", KeyCode::F12},
  };
  auto it = named.find(name);
  if (it == named.end()) return std::nullopt;
  press.key = it->second;
  return press;
}

constexpr float kFramesPerSecond = 60.f;
constexpr double kMaxWaitSeconds = 3600;  // an hour of frames; longer waits are a slip of the keyboard
// The one scene index the tool uses: the constructor registers the play screen under it, tells the
// tutorial to come back to it, and loads it first.
constexpr int kTestScene = 0;
constexpr int kScreenWidth = 1080;  // screenshots: a phone's portrait screen
constexpr int kScreenHeight = 1920;
constexpr int kSettleFrames = 3;  // frames a screenshot runs at its size before the picture is taken

// Splits at any run of whitespace. There is no quoting, so a file name with a space in it arrives
// as two words; a blank line gives an empty list, which Run takes as nothing to do.
std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// "YYYY-MM-DD".
std::optional<DateTime> ParseDay(const std::string& text) {
  // The length is tested first, so the fixed positions read here and below exist. Whether the
  // three numbers make a real date is left to DateTime::Make.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto y = ParseInt(text.substr(0, 4)), m = ParseInt(text.substr(5, 2)), d = ParseInt(text.substr(8, 2));
  if (!y || !m || !d) return std::nullopt;
  return DateTime::Make(*y, *m, *d);
}

// "YYYY-MM-DDTHH:MM".
std::optional<DateTime> ParseMinute(const std::string& text) {
  // Only the 'T' and the ':' are checked here; ParseDay checks the dashes in the first ten
  // characters.
  if (text.size() != 16 || text[10] != 'T' || text[13] != ':') return std::nullopt;
  auto day = ParseDay(text.substr(0, 10));
  auto h = ParseInt(text.substr(11, 2)), m = ParseInt(text.substr(14, 2));
  if (!day || !h || !m) return std::nullopt;
  return DateTime::Make(day->Year(), day->Month(), day->Day(), *h, *m);
}

// "Canvas/SafeArea/TopBar/Counter": an entity by the names from its scene's root down.
std::string PathOf(const Entity& entity) {
  // Walks up and puts each parent's name in front, stopping before the one that has no parent. The
  // root's own name is therefore left out, unless the entity is the root itself.
  std::string path = entity.name;
  for (const Entity* e = entity.Parent(); e && e->Parent(); e = e->Parent()) path = e->name + "/" + path;
  return path;
}

}  // namespace

// Brings the game up in its start-up order: the engine with its shared objects, the start-up
// actions, the scenes, then the first load and one frame. The lambda in `_out` uses members
// declared after it, which works because nothing is printed until the constructor's body runs.
Scenario::Scenario(const std::filesystem::path& contentDir, FixedClock& clock, std::filesystem::path scriptDir,
                   std::function<void(const std::string&)> out, ServiceAddresses services)
    : _print(std::move(out)),
      _out([this](const std::string& line) {
        // The expectations get the line before the caller does, so every line printed through
        // `_out` can be checked by a later expectation.
        _expectations.Printed(line);
        _print(line);
      }),
      _clock(clock),
      _scriptDir(std::move(scriptDir)),
      _contentDir(contentDir),
      _addresses(std::move(services)) {
  // Must come first: it sets `_runner` and `_services`, which the lines below use.
  StartEngine();
  // What the start-up actions do before the main scene (the reminders before the data manager).
  Engine& engine = _runner->engine();
  StartReminders(engine, *_services);
  InstallDataManager(engine, engine.Shared<PersistedValues>());
  if (!_addresses.configUrl.empty()) StartAnalyticsAndRemoteConfig(engine, *_services);
  RegisterMainScene(kTestScene, false);
  RegisterTutorialScene(kTestScene);
  engine.LoadScene(kTestScene);
  Frame();
}

// Called for each run of the game. The raw pointers `_run`, `_stores`, `_session`, `_services` and
// `_ads` lead to objects of the engine that is being dropped, so all of them must be set again
// here, and the event subscriptions made anew. A new pointer of this kind needs a line here as
// well.
void Scenario::StartEngine() {
  // Without this separate reset, make_unique would build the new runner while the old one was
  // still alive.
  _runner.reset();  // the old run's scenes and shared objects go first
  _runner = std::make_unique<HeadlessRunner>();
  Engine& engine = _runner->engine();
  // The engine owns the GameRun; `_stores` and `_session` point inside it and live exactly as
  // long.
  _run = &engine.SetShared(std::make_shared<GameRun>(_contentDir, engine.Shared<PersistedValues>()));
  engine.Shared<ScreenStores>().developerPanel = true;  // the scenario tool is a developers' tool
  _stores = &_run->stores;
  _session = &_run->session;
  // Before any start-up action, so a restarted game keeps the script's service addresses.
  _services = &InstallGameServices(engine, _addresses);
  // Subscribed before the caller runs any start-up action, so the analytics events those actions
  // log are printed too.
  _services->analytics.onEventLogged.Subscribe(
      [this](const std::string& name, const AnalyticsParameters& parameters) { PrintAnalytics(name, parameters); });
  _inTutorial = false;
  // Ads only for a script that asked for them: a restart brings them back, as the game's start-up would.
  engine.Shared<AdsOptions>().settingsFile = _contentDir / "ads" / "sandbox.json";
  // `_adsWanted` belongs to the scenario and survives a restart, whereas `_ads` belongs to one run
  // and goes back to null. While it is null, State prints no "ads" entry.
  engine.Shared<AdsOptions>().enableAds = _adsWanted;
  _ads = nullptr;
  SubscribeSessionEvents();
}

void Scenario::RegisterMainScene(int index, bool openLastLevel) {
  _runner->engine().RegisterScene(index, [this, openLastLevel](Scene& scene) {
    // `_scene` has to be filled before the subscriptions below, which reach the new play field
    // through it. The builder replaces the whole struct, so references into the former scene must
    // not be kept.
    _scene = BuildMainScreen(scene, *_run, openLastLevel);
    _inTutorial = false;
    SubscribePlayFieldEvents();  // again whenever the tutorial's end rebuilds the play field
    SubscribePopupEvents();
  });
}

void Scenario::PrintAnalytics(const std::string& name, const AnalyticsParameters& parameters) {
  // Starts as an explicit empty object, so an event without parameters prints "params":{} and not
  // null. The ordered type keeps the parameters in the order they were logged.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& p : parameters)
    params[p.name] = std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, p.value);
  _out(nlohmann::ordered_json{{"analytics", name}, {"params", params}}.dump());
}

// Pumps the requests on this thread, sleeping a millisecond between rounds. The limit of five
// seconds is measured on the steady clock, not on the game's clock that `today` and `now` set.
// Requests still pending after that are left to finish later, and the script goes on.
void Scenario::SettleNetwork() {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (_services->requests->PendingCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
    _services->requests->Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Scenario::PrintEvent(const char* name, const LevelPtr& level) {
  // A null level leaves the "level" key out altogether.
  nlohmann::json line{{"event", name}};
  if (level) line["level"] = level->GetId();
  _out(line.dump());
}

std::function<void()> Scenario::Printer(const char* name) {
  // The lambda keeps the pointer, not a copy of the text, so `name` must outlive the subscription.
  // The callers here pass string literals.
  return [this, name] { PrintEvent(name); };
}

void Scenario::SubscribeBoardEvents(GameView& gv) {
  gv.onTouchDotEvent.Subscribe(Printer("onTouchDotEvent"));
  gv.onWayConnectedEvent.Subscribe(Printer("onWayConnectedEvent"));
  gv.onWinLevelEvent.Subscribe(Printer("onWinLevelEvent"));
  gv.onRefusedMoveEvent.Subscribe([this](const LevelVertices& dot) {
    // Plain nlohmann::json sorts its keys, so this line prints "dot" before "event".
    _out(nlohmann::json{{"event", "onRefusedMoveEvent"}, {"dot", dot.id}}.dump());
  });
}

void Scenario::SubscribePlayFieldEvents() {
  // Everything subscribed here belongs to the current scene's objects, so it is done once for each
  // scene built. The session's events are subscribed once for each engine instead.
  GameView& gv = *_scene.gameView;
  auto print = [this](const char* name) { return Printer(name); };
  SubscribeBoardEvents(gv);
  gv.onDoneLevelDailyChallengeModeEvent.Subscribe(print("onDoneLevelDailyChallengeModeEvent"));
  gv.showDirectionGuideEvent.Subscribe(print("showGuidleDrawFollowDirectionEvent"));  // the name scripts know
  gv.onGeneratedLevel.Subscribe([this](const LevelPtr& level) { PrintEvent("onGeneratedLevel", level); });
  _scene.hintCaller->callWhenNotEnoughHintCount.Subscribe(print("callWhenNotEnoughHintCount"));
  _scene.status->OpenDrawFollowDirectionEvent.Subscribe(print("OpenDrawFollowDirectionEvent"));
  _scene.status->OpenDrawRepeatEvent.Subscribe(print("OpenDrawRepeatEvent"));
}

void Scenario::SubscribeSessionEvents() {
  auto print = [this](const char* name) { return Printer(name); };
  _session->onTriggerOpenLevel.Subscribe([this](const LevelPtr& level) { PrintEvent("onTriggerOpenLevel", level); });
  _session->autoNextLevelByWinEvent.Subscribe(print("autoNextLevelByWinEvent"));
  _session->onTriggerNextButPassedAllLevelInPack.Subscribe(print("onTriggerNextButPassedAllLevelInPack"));
  _run->toasts.EventShowToast.Subscribe([this](const std::string& text) {
    _out(nlohmann::json{{"event", "EventShowToast"}, {"text", text}}.dump());
  });
}

std::optional<std::string> Scenario::Run(const std::string& rawLine) {
  // Comes before every line, blank ones included, so the effects of earlier requests are printed
  // before this line acts or is checked.
  SettleNetwork();
  // A '#' starts a comment wherever it stands, even inside a word: "tap a#b" runs as "tap a".
  // Without one, find gives npos and the whole line is kept.
  const std::string line = rawLine.substr(0, rawLine.find('#'));
  const Words w = SplitWords(line);
  if (w.empty()) return std::nullopt;
  const std::string& c = w[0];
  if (ScenarioExpectations::IsExpectation(c)) {
    // The expectation gets the raw text after its first word, not the split words, so the spacing
    // inside it is kept.
    const std::string rest = line.substr(line.find(c) + c.size());
    auto outcome = _expectations.Check(c, rest, [this] { return State(); });
    // A failed expectation is stored for TakeFailures and the script can go on; only a malformed
    // line is returned as an error.
    if (outcome.failure) _failures.push_back(*outcome.failure);
    return outcome.badLine;
  }
  // Reached by commands only, never by expectations, and before the command is checked, so a
  // command that is then refused has counted as well.
  _expectations.CommandRan();
  // Wraps the commands that take no words and cannot fail. `restart` can return an error of its
  // own, so it checks its word count separately.
  auto noArgs = [&](auto action) -> std::optional<std::string> {
    if (w.size() != 1) return Arity(c, "no arguments");
    action();
    return std::nullopt;
  };
  // Must stay ahead of the dispatch: `hint` and `auto` use the play screen's objects without a
  // check of their own.
  if (auto refused = NotOnThisScreen(c)) return refused;
  if (c == "open") return Open(w);
  if (c == "open-pack") return OpenPack(w);
  if (c == "down" || c == "move" || c == "up") return Finger(w);
  if (c == "tap" || c == "drag") return TapOrDrag(w);
  if (c == "wait") return Wait(w);
  if (c == "set-hints") return SetHints(w);
  if (c == "daily") return Daily(w);
  if (c == "win-day") return WinDay(w);
  if (c == "today") return Today(w);
  if (c == "now") return Now(w);
  if (c == "set-wins") return SetWins(w);
  if (c == "set-theme") return SetTheme(w);
  if (c == "set-language") return SetLanguage(w);
  if (c == "undo") return noArgs([&] { _session->Undo(); });
  if (c == "hint") return noArgs([&] { _scene.hintCaller->CallHint(); });
  if (c == "next") return noArgs([&] { _session->NextLevel(); });
  if (c == "previous") return noArgs([&] { _session->PreviousLevel(); });
  if (c == "reload") return noArgs([&] { _session->ReloadLevel(); });
  if (c == "open-last") return noArgs([&] { _session->ReLoadLastLevelOfPackModeUserPlaying(); });
  if (c == "auto") return noArgs([&] { _scene.gameView->PlayGameAuto(); });
  // Goes to `_print` directly, so the expectations do not take the state object for an event.
  if (c == "state") return noArgs([&] { _print(State().dump()); });
  if (c == "screenshot") return Screenshot(w);
  if (c == "check-text") return CheckText(w);
  if (c == "key") return Key(w);
  if (c == "tutorial") return Tutorial(w);
  if (c == "press") return Press(w);
  if (c == "back") return noArgs([&] {
    _runner->engine().Shared<Keyboard>().Press({KeyCode::Back, false});
    Frame();
    WaitForPopupAnimations();
  });
  if (c == "restart") return w.size() == 1 ? Restart() : Arity(c, "no arguments");
  if (c == "pause") return noArgs([&] {
    _runner->Pause();
    Frame();
  });
  if (c == "resume") return noArgs([&] {
    _runner->Resume();
    Frame();
  });
  if (c == "win") return Win(w);
  if (c == "win-all") return WinAll(w);
  if (c == "ads") return Ads(w);
  if (c == "network") return Network(w);
  if (c == "alert") return Alert(w);
  return "unknown command '" + c + "'";
}

std::optional<std::string> Scenario::NotOnThisScreen(const std::string& command) const {
  // Commands that work the play screen's own parts (its hint button, its board, its message popup).
  static const std::set<std::string> kPlayScreenOnly = {"hint", "auto", "alert"};
  // A command passes when it is not in the set, or when the tutorial is not up and a play field
  // exists.
  if (!kPlayScreenOnly.count(command) || (!InTutorial() && _scene.gameView)) return std::nullopt;
  return "'" + command + "' needs the play screen, and " +
         (InTutorial() ? std::string("the tutorial is on screen") : std::string("no play screen is up"));
}

std::variant<PackPtr, std::string> Scenario::TestPack(const std::string& fileName) const {
  const std::filesystem::path file = _scriptDir / fileName;
  auto text = ReadFile(file, kMaxScriptFileBytes);
  if (!text) return "cannot read " + fileName;
  auto pack = std::make_shared<LevelDataObject>();
  pack->originalId = "test";
  // For "levels/knot.json" the stem is "knot", so the pack's info name becomes "test_knot".
  const std::string name = file.stem().string();
  pack->txtLevelsInfo = "test_" + name;
  pack->txtLevelAssets.push_back({name, *text, {}});
  // Reads the level now, so that a bad file is reported as an error before the session is touched.
  if (!pack->GetLevelData(0)) return "cannot read the level in " + fileName;
  return pack;
}

std::optional<std::string> Scenario::Open(const Words& w) {
  if (w.size() != 2) return Arity(w[0], "one level file");
  auto pack = TestPack(w[1]);
  if (auto* error = std::get_if<std::string>(&pack)) return *error;
  const PackPtr& testPack = std::get<PackPtr>(pack);
  LevelPtr level = testPack->GetLevelData(0);
  // Without this, a level opened after `daily` would still count as a daily challenge.
  _session->SetUserPlayingDailyChallengeMode(false);
  _session->OpenLevel(testPack, level);
  return std::nullopt;
}

std::optional<std::string> Scenario::OpenPack(const Words& w) {
  if (w.size() != 3) return Arity(w[0], "a pack index and a level index");
  auto p = ParseInt(w[1]), l = ParseInt(w[2]);
  const auto& packs = _run->packs.normal.Packs();
  // Both indices start at 0. The sign is tested before the cast, because a negative number would
  // turn into a huge size_t.
  if (!p || *p < 0 || static_cast<size_t>(*p) >= packs.size()) return "no normal pack " + w[1];
  const PackPtr& pack = packs[static_cast<size_t>(*p)];
  if (!l || *l < 0 || *l >= pack->CountLevels()) return "pack " + w[1] + " has no level " + w[2];
  LevelPtr level = pack->GetLevelData(*l);
  if (!level) return "level " + w[2] + " of pack " + w[1] + " cannot be read";
  _session->SetUserPlayingDailyChallengeMode(false);
  _session->OpenLevel(pack, level);
  return std::nullopt;
}

const GameView& Scenario::Board() const { return InTutorial() ? *_tutorial.board.gameView : *_scene.gameView; }

// Goes from level units to the board, through the board's transform to the world, and through its
// camera to the screen. The result holds only for the camera and screen size of this moment.
Vec2 Scenario::ScreenOfLevelPoint(Vec2 levelPoint) const {
  const GameView& board = Board();
  const Vec2 world = board.entity().transform.TransformPoint(GameConst::LevelToBoard(levelPoint));
  return board.cam->targetCamera.WorldToScreen(world);
}

std::optional<Vec2> Scenario::DotPoint(const std::string& id) const {
  // No level on the board and an unknown id both give none, so the caller reports them alike.
  const LevelPtr& level = Board().LevelOnBoard();
  if (!level) return std::nullopt;
  const LevelVertices* v = level->FindVertex(id);
  if (!v) return std::nullopt;
  return Vec2(static_cast<float>(v->x), static_cast<float>(v->y));
}

std::optional<std::string> Scenario::Finger(const Words& w) {
  if (w.size() != 3) return Arity(w[0], "X and Y in level units");
  auto x = ParseNumber(w[1]), y = ParseNumber(w[2]);
  if (!x || !y) return "X and Y must be numbers";
  const Vec2 screen = ScreenOfLevelPoint({static_cast<float>(*x), static_cast<float>(*y)});
  if (w[0] == "down") _runner->Press(screen);
  if (w[0] == "move") _runner->Move(screen);
  if (w[0] == "up") _runner->Release(screen);
  // One frame for each finger command lets the game take it in before the next line. The finger
  // stays down between lines until `up`.
  Frame();
  return std::nullopt;
}

std::optional<std::string> Scenario::TapOrDrag(const Words& w) {
  if (w[0] == "tap" && w.size() != 2) return Arity(w[0], "one dot id");
  if (w[0] == "drag" && w.size() < 2) return Arity(w[0], "one or more dot ids");
  // All points are worked out before the finger goes down, so an unknown dot refuses the line
  // without leaving a half-made drag.
  std::vector<Vec2> points;
  for (size_t i = 1; i < w.size(); ++i) {
    auto p = DotPoint(w[i]);
    if (!p) return "no dot '" + w[i] + "' on the board";
    points.push_back(ScreenOfLevelPoint(*p));
  }
  _runner->Press(points.front());
  Frame();  // down, with the held event of its frame
  // Starts at 1 because the press is already at point 0. "drag a b c" takes four frames: the
  // press, two moves and the release. With a single dot the loop is skipped, which makes it a tap.
  for (size_t i = 1; i < points.size(); ++i) {
    _runner->Move(points[i]);
    Frame();
  }
  _runner->Release(points.back());
  Frame();
  return std::nullopt;
}

Scenario::~Scenario() {
  // Requests in flight get their chance to finish before the pause saves the storages.
  SettleNetwork();
  _runner->Pause();
}

std::optional<std::string> Scenario::Screenshot(const Words& w) {
  if (w.size() != 2 && w.size() != 3) return Arity(w[0], "a PNG file and an optional WIDTHxHEIGHT");
  PictureSize size{kScreenWidth, kScreenHeight};
  if (w.size() == 3) {
    const std::optional<PictureSize> parsed = ParsePictureSize(w[2]);
    if (!parsed) return "the size must be WIDTHxHEIGHT, each side 16 to 8192, e.g. 1000x420";
    size = *parsed;
  }
  // The file name is used as given; unlike level files, it is not joined to `_scriptDir`.
  return SaveScreen(w[1], size);
}

std::optional<std::string> Scenario::DrawSettled(PictureSize size, Image* picture) {
  // The picture's screen is lent for the capture only: the commands after it see the window they saw before.
  const ScreenFacts kept = Screen::Facts();
  // Fails before Screen::Set is reached, so there is nothing to restore on this way out.
  if (!DrawScreen(size)) return "no offscreen renderer";
  // The first picture sets the camera's size; a few frames later the board and the interface are framed
  // for it (layouts that follow other layouts settle a frame after them).
  for (int i = 0; i < kSettleFrames; ++i) {
    // These frames are real game time: with the one at the end, each capture moves the game on by
    // four frames, and timers and animations run on with it.
    Frame();
    DrawScreen(size);
  }
  // The pixels must be read before the redraw below, which resizes the same offscreen screen and
  // draws over them.
  if (picture) *picture = _screen->ReadPixels();
  if (!picture) _textFindings = TextFindingsOnScreen();  // before the window's own size is drawn again
  DrawScreen({kept.width, kept.height});
  // DrawScreen has set the safe area to the whole screen; this brings back the kept one. The frame
  // after it lets the game run once with the restored facts.
  Screen::Set(kept);
  Frame();
  return std::nullopt;
}

Scenario::TextFindings Scenario::TextFindingsOnScreen() const {
  TextFindings found;
  Scene* scene = _runner->engine().CurrentScene();
  if (!scene) return found;
  for (const ui::Text* label : scene->Root().GetComponentsInChildren<ui::Text>()) {
    // Hidden labels are skipped. The findings come from each label's last drawing, so the screen
    // must have been drawn at the wanted size just before. One label can be in both lists.
    if (!label->entity().activeInHierarchy()) continue;
    if (label->Overflowed()) found.overflowing.push_back(PathOf(label->entity()) + ": " + label->text);
    if (label->BrokeWord()) found.brokenWords.push_back(PathOf(label->entity()) + ": " + label->text);
  }
  return found;
}

std::optional<std::string> Scenario::CheckText(const Words& w) {
  if (w.size() != 2) return Arity(w[0], "a WIDTHxHEIGHT");
  const std::optional<PictureSize> size = ParsePictureSize(w[1]);
  if (!size) return "the size must be WIDTHxHEIGHT, each side 16 to 8192, e.g. 360x640";
  // A null picture makes DrawSettled collect `_textFindings` instead of reading pixels. When all
  // the text fits, both lists print as empty arrays.
  if (auto error = DrawSettled(*size, nullptr)) return error;
  _out(nlohmann::ordered_json{{"overflowingLabels", _textFindings.overflowing},
                              {"brokenWords", _textFindings.brokenWords}}
           .dump());
  return std::nullopt;
}

std::optional<std::string> Scenario::SaveScreen(const std::filesystem::path& file, PictureSize size) {
  Image picture;
  if (auto error = DrawSettled(size, &picture)) return error;
  const std::string error = sdl::SavePng(picture, file);
  if (!error.empty()) return "cannot write " + file.string() + ": " + error;
  return std::nullopt;
}

bool Scenario::DrawScreen(PictureSize size) {
  // If no renderer could be made, `_screen` stays null and the next call tries again.
  if (!_screen)
    _screen = sdl::SdlRenderBackend::Offscreen(size.width, size.height);
  else
    _screen->ResizeOffscreen(size.width, size.height);
  if (!_screen) return false;
  // The interface lays itself out for this screen, all of it safe to use.
  const Rect whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  // Only the size and the safe area change; the density values are carried over. It must come
  // before the drawing, which lays out for these facts.
  Screen::Set({size.width, size.height, Screen::Facts().dpi, Screen::Facts().pixelsPerPoint, whole});
  SceneRenderer().RenderFrame(*_runner->engine().CurrentScene(), *_screen);
  return true;
}

std::optional<std::string> Scenario::Key(const Words& w) {
  if (w.size() != 2) return Arity(w[0], "one key, such as D, Left or ctrl+Z");
  const std::optional<KeyPress> press = KeyNamed(w[1]);
  if (!press) return "no key named '" + w[1] + "'";
  _runner->engine().Shared<Keyboard>().Press(*press);
  Frame();
  WaitForPopupAnimations();  // as `press` and `back`: a popup a key opens or closes settles first
  return std::nullopt;
}

std::optional<std::string> Scenario::Wait(const Words& w) {
  if (w.size() != 2) return Arity(w[0], "seconds");
  auto seconds = ParseNumber(w[1]);
  if (!seconds || *seconds < 0 || *seconds > kMaxWaitSeconds)
    return fmt::format("seconds must be a number from 0 to {}", kMaxWaitSeconds);
  // Rounds to the nearest frame: 0.5 seconds is 30 frames, while 0.005 seconds is 0.3 of a frame
  // and steps none. The longest wait, 3600 * 60 = 216000 frames, fits an int.
  _runner->Step(static_cast<int>(std::lround(*seconds * kFramesPerSecond)));
  return std::nullopt;
}

std::optional<std::string> Scenario::SetHints(const Words& w) {
  if (w.size() != 2) return Arity(w[0], "a count");
  // Negative counts are accepted here, unlike in SetWins.
  auto n = ParseInt(w[1]);
  if (!n) return "the hint count must be an integer";
  _stores->values.hintCount.SetValue(*n);
  return std::nullopt;
}

std::optional<std::string> Scenario::SetWins(const Words& w) {
  if (w.size() != 2) return Arity(w[0], "a count");
  auto n = ParseInt(w[1]);
  if (!n || *n < 0) return "the win count must be an integer of 0 or more";
  _stores->values.winCount.SetValue(*n);
  return std::nullopt;
}

std::optional<std::string> Scenario::Daily(const Words& w) {
  if (w.size() != 2) return Arity(w[0], "a day YYYY-MM-DD");
  auto day = ParseDay(w[1]);
  if (!day) return "the day must be a date YYYY-MM-DD";
  // As the calendar's Play leaves it: the calendar a win returns to shows the day's month.
  _stores->values.currentMonth.SetValue(*day);
  _stores->values.currentDay.SetValue(*day);
  _stores->values.dailyChallengeDate.SetValue(*day);
  // The dates and the mode are set first, because the call below takes no day of its own.
  _session->SetUserPlayingDailyChallengeMode(true);
  _session->PlayingDailyChallengeNow();
  return std::nullopt;
}

std::optional<std::string> Scenario::WinDay(const Words& w) {
  constexpr int kMostDays = 1100;  // three years
  if (w.size() != 2 && w.size() != 3) return Arity(w[0], "a day YYYY-MM-DD and an optional last day");
  auto first = ParseDay(w[1]);
  // With no last day given, the range is the first day alone.
  auto last = w.size() == 3 ? ParseDay(w[2]) : first;
  if (!first || !last) return "the days must be dates YYYY-MM-DD";
  // The order is tested first, so the difference is never negative. It may be at most 1099, which
  // makes 1100 days with both ends counted.
  if (*last < *first || last->DaysSinceEpoch() - first->DaysSinceEpoch() >= kMostDays)
    return fmt::format("the last day must follow the first by less than {} days", kMostDays);
  PersistedValues& values = _stores->values;
  for (DateTime day = *first; day <= *last; day = day.AddDays(1)) {
    values.scores.SetIsDailyChallengePassed(day, true);
    // Adds a win for each day, even one that was already passed. From 2024-01-01 to 2024-01-03 the
    // loop runs three times and the count rises by 3.
    values.winCount.SetValue(values.winCount.Value() + 1);
  }
  // Asked once, after all the days are marked. The flag is only ever switched on here, so a range
  // without today leaves it as it was.
  if (_session->isTodayChallengePassed()) values.IsAlreadyWinTodayChallenge.SetValue(true);
  return std::nullopt;
}

std::optional<std::string> Scenario::Today(const Words& w) {
  if (w.size() != 2) return Arity(w[0], "a day YYYY-MM-DD");
  auto day = ParseDay(w[1]);
  if (!day) return "the day must be a date YYYY-MM-DD";
  // Sets the clock to noon, 43200 seconds into the day; `now` sets an exact minute.
  _clock.Set(day->AddSeconds(12 * 3600));
  return std::nullopt;
}

std::optional<std::string> Scenario::Now(const Words& w) {
  if (w.size() != 2) return Arity(w[0], "a local date and time YYYY-MM-DDTHH:MM");
  auto moment = ParseMinute(w[1]);
  if (!moment) return "the time must be a local date and time YYYY-MM-DDTHH:MM";
  _clock.Set(*moment);
  return std::nullopt;
}

nlohmann::ordered_json Scenario::State() const {
  nlohmann::ordered_json state = GameState(_runner->engine());
  // Added only once the script has started the ads, and left out while the tutorial is up.
  if (_ads && !InTutorial()) state["ads"] = AdsState();
  return state;
}

}  // namespace onestroke::tool
