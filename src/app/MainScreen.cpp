// Main screen assembly: world camera and board renderers, the interface, the celebration and the wiring
// tables of buttons, keys and play-field events.
#include "app/MainScreen.h"

#include "app/PackProgression.h"

#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/AdPlacements.h"
#include "app/DailyChallengeScreens.h"
#include "puzzle/board/BoardViews.h"
#include "app/ButtonAssets.h"
#include "app/GameAds.h"
#include "app/PopupLayer.h"
#include "app/SettingsPopups.h"
#include "screens/packs/PopupGameComplete.h"
#include "app/StatisticsScreen.h"
#include "screens/packs/PopupPassAllLevelPack.h"
#include "widgets/common/InterfaceParts.h"
#include "app/GameRun.h"
#include "app/InGamePopups.h"
#include "app/KeyNavigation.h"
#include "widgets/focus/KeyboardFocus.h"
#include "app/GameServices.h"
#include "app/ServiceEvents.h"
#include "app/PlayFeedback.h"
#include "app/PlayScreenLayout.h"
#include "app/WinCelebration.h"
#include "platform/audio/Audio.h"
#include "platform/core/Keyboard.h"
#include "platform/core/StartupTimeline.h"
#include "platform/scene/AnimationSet.h"
#include "platform/scene/Camera.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/art/ArtCatalog.h"
#include "puzzle/board/PathManager.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/play/GameView.h"
#include "puzzle/play/HintCaller.h"
#include "puzzle/play/HintHandView.h"
#include "screens/daily/MonthNames.h"
#include "widgets/localization/TextLocalizeStore.h"
#include "widgets/sound/SoundManager.h"
#include "widgets/sound/SoundRecipes.h"
#include "widgets/common/ColorContrast.h"
#include "widgets/common/ScreenFitViews.h"
#include "widgets/toast/ToastView.h"

namespace onestroke {

namespace {

constexpr float kLiveLineWidth = 0.12f;  // board units

using ui::RectTransform;

// Stretches across its parent's width at the top or the bottom.
RectTransform* Band(Entity& parent, const char* name, bool top, float height) {
  Entity* e = parent.CreateChild(name);
  auto* rect = e->AddComponent<RectTransform>();
  rect->anchorMin = {0, top ? 1.f : 0.f};
  rect->anchorMax = {1, top ? 1.f : 0.f};
  rect->pivot = {0.5f, top ? 1.f : 0.f};
  rect->sizeDelta = {0, height};
  return rect;
}

ui::Text* Label(Entity& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize, bool bold) {
  auto* text = AddRect(parent, name, anchor, position, size)->entity().AddComponent<ui::Text>();
  text->fontSize = fontSize;
  text->bold = bold;
  text->alignment = ui::Alignment::MiddleCenter;
  text->wrap = false;
  return text;
}

struct RoundButton {
  ui::Button* button = nullptr;
  ui::Image* disc = nullptr;
  ui::Image* icon = nullptr;
};

// A round button with an icon; it sounds and dips when pressed.
RoundButton MakeRoundButton(Entity& parent, const char* name, const char* icon, Vec2 anchor, Vec2 position,
                            float size) {
  RoundButton b;
  RectTransform* rect = AddRect(parent, name, anchor, position, {size, size});
  b.disc = rect->entity().AddComponent<ui::Image>();
  b.disc->sprite = RoundedPicture(160, 160, 80);
  b.button = rect->entity().AddComponent<ui::Button>();
  rect->entity().AddComponent<ButtonTemplateHelper>()->elements = Engine::Current()->Shared<ButtonAssets>().Elements();
  b.button->disabledColor = Color::White().WithAlpha(0.5f);  // an unavailable button fades, never darkens
  b.icon = AddRect(rect->entity(), "Icon", {0.5f, 0.5f}, {0, 0}, {size * 0.5f, size * 0.5f})->entity().AddComponent<ui::Image>();
  b.icon->sprite = IconSprite(icon);
  b.icon->preserveAspect = true;
  b.icon->raycastTarget = false;
  return b;
}

// Keeps the interface in step with the session and the saved values, every frame.
class MainScreenView : public ComponentOf<MainScreenView> {
 public:
  GameRun* run = nullptr;
  ui::Image* topBar = nullptr;
  ui::Text* packName = nullptr;
  ui::Text* counter = nullptr;
  RoundButton packList, previous, next, reload, undo, hint, themes, settings, daily;
  ui::Button* levelList = nullptr;  // over the pack name and the counter
  ui::Image* hintBadge = nullptr;
  ui::Text* hintCount = nullptr;
  Camera* camera = nullptr;

  void LateUpdate(float /*dt*/) override {
    const PersistedValues& v = run->stores.values;
    camera->backgroundColor = v.colorBackground.Value();
    topBar->color = v.colorBackgroundTopbar.Value();
    // A daily challenge shows its day instead of the pack and the level counter.
    const bool dailyMode = run->session.isUserPlayingDailyChallengeMode();
    const PackPtr& pack = run->session.CurrentPack();
    packName->text = dailyMode ? TextLocalizeStore::Shared().GetText("common.dailyChallenge")
                               : pack ? pack->GetPackName() : std::string();
    packName->color = v.colorText2.Value();
    counter->text = dailyMode ? ChallengeDayTitle(run->session.dayChallenge()) : v.currentLevelPlaying.Value();
    counter->color = v.colorText1.Value();
    previous.button->interactable = v.canPreviousLevel.Value();
    next.button->interactable = v.canNextLevel.Value();
    undo.button->interactable = run->session.isCanUndoStepDrew();
    for (RoundButton* b : {&packList, &previous, &next, &reload, &undo, &hint, &themes, &settings, &daily}) {
      b->disc->color = v.colorCircleBkg.Value();
      b->icon->color = v.colorText1.Value().WithAlpha(b->button->IsInteractable() ? 1.f : 0.35f);
    }
    const int hints = v.hintCount.Value();
    hintCount->text = hints > 0 ? std::to_string(hints) : "+";
    hintBadge->color = run->stores.colors.colorDot();
    hintCount->color = ReadableOn(hintBadge->color);  // the level's colour may be light (dark mode)
  }
};

std::function<void()> PaidHint(const MainScene& main) {
  HintCaller* hintCaller = main.hintCaller;
  return [hintCaller] { hintCaller->CallHint(); };
}

// What each control and key does.
struct Control {
  const char* name;
  std::function<void()> action;
};

// In a landscape window the top bar becomes a column on the left (pack, counter, previous and next, the
// pack list and settings) and the bottom bar a column on the right (the daily challenge, themes, reload,
// undo, hint), and the board takes the height between them.
// The main screen's rectangles that change place with the window's shape, besides its buttons.
struct PlayScreenRooms {
  RectTransform& top;
  RectTransform& bottom;
  RectTransform& boardArea;
  RectTransform& toast;
  RectTransform& topStrip;  // the room of the strip above the safe area
};

PlayScreenLayout& ArrangeForLandscape(Entity& canvas, MainScreenView& view, const PlayScreenRooms& rooms) {
  constexpr float kColumn = 380;  // canvas units
  constexpr float kArrowsAt = -300, kArrowsApart = 95, kMenuAt = -460, kMenuApart = 90, kButtonsApart = 190;
  constexpr Vec2 kMenuButton{130, 130};
  auto* levelList = ui::RectOf(view.levelList->entity());
  auto rectOf = [](const RoundButton& b) { return ui::RectOf(b.button->entity()); };
  auto* packName = ui::RectOf(view.packName->entity());
  auto* counter = ui::RectOf(view.counter->entity());
  const Vec2 top1{0.5f, 1}, middle{0.5f, 0.5f};
  auto playButton = [&](const RoundButton& b) {  // spread down the column by the layout
    return LandscapePlacement{rectOf(b), {middle, middle, middle, {0, 0}, rectOf(b)->sizeDelta}};
  };
  const std::vector<LandscapePlacement> elements = {
      {&rooms.top, {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kColumn, 0}}},
      {&rooms.topStrip, {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kColumn, 0}}},
      {&rooms.bottom, {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {kColumn, 0}}},
      {&rooms.boardArea, {{0, 0}, {1, 1}, middle, {0, 0}, {-2 * kColumn, 0}}},
      {&rooms.toast, {top1, top1, middle, {0, -110}, rooms.toast.sizeDelta}},
      {packName, {top1, top1, middle, packName->anchoredPosition, {kColumn - 30, packName->sizeDelta.y}}},
      {counter, {top1, top1, middle, counter->anchoredPosition, {kColumn - 30, counter->sizeDelta.y}}},
      {levelList, {top1, top1, middle, levelList->anchoredPosition, {kColumn - 30, levelList->sizeDelta.y}}},
      {rectOf(view.packList), {top1, top1, middle, {-kMenuApart, kMenuAt}, kMenuButton}},
      {rectOf(view.settings), {top1, top1, middle, {kMenuApart, kMenuAt}, kMenuButton}},
      {rectOf(view.previous), {top1, top1, middle, {-kArrowsApart, kArrowsAt}, rectOf(view.previous)->sizeDelta}},
      {rectOf(view.next), {top1, top1, middle, {kArrowsApart, kArrowsAt}, rectOf(view.next)->sizeDelta}},
      playButton(view.daily),
      playButton(view.themes),
      playButton(view.reload),
      playButton(view.undo),
      playButton(view.hint),
  };
  auto* layout = canvas.AddComponent<PlayScreenLayout>();
  layout->SetElements(elements);
  // The daily button's dot above it and the free-hint pill under the hint reach this far out.
  constexpr float kColumnEnds = 45;
  layout->SetColumn({&rooms.bottom,
                     {rectOf(view.daily), rectOf(view.themes), rectOf(view.reload), rectOf(view.undo), rectOf(view.hint)},
                     kButtonsApart,
                     kColumnEnds});
  return *layout;
}

// Builds the interface; returns the parts the ads are laid out around (the board's room among them).
PlayScreenParts BuildInterface(Entity& root, GameRun& run, MainScene& main, Camera* camera) {
  Entity* canvasEntity = root.CreateChild("Canvas");
  canvasEntity->AddComponent<ui::Canvas>();
  auto* scaler = canvasEntity->AddComponent<ui::CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0.5f;
  canvasEntity->AddComponent<ResponsiveHandleCanvas>()->_canvasScaler = scaler;
  // Above the safe area (a notch, a status bar) only a strip in the top bar's colour shows. It lies in a
  // room over the whole window that a landscape window narrows to the left column, where the top bar
  // goes: the strip's reach below the safe area's top stays on the bar, off the board.
  RectTransform* stripRoom = AddCoveringRect(*canvasEntity, "TopStripRoom");
  RectTransform* stripRect = Band(stripRoom->entity(), "TopStrip", true, 24);
  stripRect->pivot = {0.5f, 0.5f};  // placed by its middle, half its height below the top
  auto* strip = stripRect->entity().AddComponent<ui::Image>();
  auto* stripView = canvasEntity->AddComponent<ViewTopSafeArea>();
  stripView->imgTopBar = strip;
  stripView->colorChange = &run.stores.values.colorBackgroundTopbar;
  Entity& canvas = *canvasEntity->CreateChild("SafeArea");
  auto* safeRect = canvas.AddComponent<RectTransform>();
  safeRect->anchorMin = {0, 0};
  safeRect->anchorMax = {1, 1};
  safeRect->sizeDelta = {0, 0};
  canvas.AddComponent<SafeAreaView>();

  auto* view = canvas.AddComponent<MainScreenView>();
  view->run = &run;
  view->camera = camera;

  constexpr float kTopBarHeight = 250, kBottomBarHeight = 300;
  RectTransform* boardArea = AddRect(canvas, "BoardArea", {0.5f, 0.5f}, {0, (kBottomBarHeight - kTopBarHeight) / 2}, {0, -(kTopBarHeight + kBottomBarHeight)});
  boardArea->anchorMin = {0, 0};
  boardArea->anchorMax = {1, 1};
  RectTransform* bar = Band(canvas, "TopBar", true, kTopBarHeight);
  view->topBar = bar->entity().AddComponent<ui::Image>();
  view->packName = Label(bar->entity(), "PackName", {0.5f, 1}, {0, -82}, {600, 60}, 38, false);
  view->packName->minFontSize = 31;  // a long pack name fits the landscape column too, at 12 px or more
  view->counter = Label(bar->entity(), "Counter", {0.5f, 1}, {0, -160}, {600, 90}, 72, true);
  // The pack name and the counter open the current pack's levels.
  RectTransform* levelList = AddRect(bar->entity(), "LevelListButton", {0.5f, 1}, {0, -125}, {420, 210});
  levelList->entity().AddComponent<ui::Image>()->color = Color::Clear();
  view->levelList = levelList->entity().AddComponent<ui::Button>();
  levelList->entity().AddComponent<ButtonTemplateHelper>()->elements = Engine::Current()->Shared<ButtonAssets>().Elements();
  view->packList = MakeRoundButton(bar->entity(), "PackListButton", "icon_levels", {0, 1}, {95, -125}, 130);
  view->previous = MakeRoundButton(bar->entity(), "Previous", "icon_previous", {0, 1}, {250, -125}, 140);
  view->next = MakeRoundButton(bar->entity(), "Next", "icon_next", {1, 1}, {-250, -125}, 140);
  view->settings = MakeRoundButton(bar->entity(), "SettingsButton", "icon_settings", {1, 1}, {-95, -125}, 130);

  RectTransform* bottom = Band(canvas, "BottomBar", false, kBottomBarHeight);
  // Five buttons spread over the bar's width, 210 units apart on a 1080-wide canvas: a taller phone,
  // whose canvas is narrower, brings them closer rather than cutting the outer ones off.
  auto rowPlace = [](int place) { return Vec2{0.5f + static_cast<float>(place) * 210.f / 1080.f, 0}; };
  // The daily challenge, with a dot while today's challenge is not won.
  view->daily = MakeRoundButton(bottom->entity(), "DailyChallenge", "icon_calendar", rowPlace(-2), {0, 150}, 150);
  RectTransform* dailyDot = AddRect(view->daily.button->entity(), "Badge", {1, 1}, {-14, -14}, {34, 34});
  auto* dot = dailyDot->entity().AddComponent<ui::Image>();
  dot->sprite = RoundedPicture(160, 160, 80);
  dot->color = Color::FromHex("#FF4D4F");
  dot->raycastTarget = false;
  dailyDot->entity().AddComponent<CountDailyChallengeTask>()->IsAlreadyWinTodayChallenge =
      &run.stores.values.IsAlreadyWinTodayChallenge;
  view->themes = MakeRoundButton(bottom->entity(), "ThemesButton", "icon_palette", rowPlace(-1), {0, 150}, 150);
  view->reload = MakeRoundButton(bottom->entity(), "Reload", "icon_reload", rowPlace(0), {0, 150}, 150);
  view->undo = MakeRoundButton(bottom->entity(), "Undo", "icon_undo", rowPlace(1), {0, 150}, 150);
  view->hint = MakeRoundButton(bottom->entity(), "Hint", "icon_hint", rowPlace(2), {0, 150}, 150);
  RectTransform* badge = AddRect(view->hint.button->entity(), "Count", {1, 1}, {-18, -18}, {70, 70});
  view->hintBadge = badge->entity().AddComponent<ui::Image>();
  view->hintBadge->sprite = RoundedPicture(160, 160, 80);
  view->hintBadge->raycastTarget = false;
  view->hintCount = Label(badge->entity(), "Text", {0.5f, 0.5f}, {0, 0}, {70, 70}, 38, true);

  // Toasts appear over the top bar, where they never hide a dot or a play button, and over every popup:
  // their room covers the safe area as the main screen does, and goes last in the canvas below.
  RectTransform* toastRoom = AddCoveringRect(*canvasEntity, "ToastRoom");
  toastRoom->entity().AddComponent<SafeAreaView>();
  RectTransform* toastRect = AddRect(toastRoom->entity(), "Toast", {0.5f, 1}, {0, -kTopBarHeight / 2}, {1010, 170});
  const PlayScreenLayout& layout = ArrangeForLandscape(canvas, *view, {*bar, *bottom, *boardArea, *toastRect, *stripRoom});
  auto* toastBack = toastRect->entity().AddComponent<ui::Image>();
  toastBack->sprite = RoundedPicture(1010, 170, 70);
  toastBack->color = Color(0.24f, 0.26f, 0.32f);  // opaque: the newest toast covers an older one
  toastBack->raycastTarget = false;
  auto* toastMessage = toastRect->entity().AddComponent<ToastMessageView>();
  toastMessage->textView = Label(toastRect->entity(), "Text", {0.5f, 0.5f}, {0, 0}, {920, 130}, 38, false);
  toastMessage->textView->wrap = true;  // up to two lines
  toastMessage->textView->color = Color::White();
  toastRect->entity().SetActive(false);
  auto* toasts = canvas.AddComponent<ToastView>();
  toasts->messageTemplate = toastMessage;
  auto* toastController = canvas.AddComponent<ToastController>();
  toastController->toastEvent = &run.toasts;
  toastController->toastView = toasts;

  PopupManager* popups = BuildPopupLayer(*canvasEntity, run);
  toastRoom->entity().SetAsLastSibling();
  main.popups = popups;
  PopupInGame* inGame = AddInGameOverlay(canvas, run, *popups);
  ReturnToCalendarAfterDailyWin(*main.gameView, *popups);

  // Buttons.
  GameViewInstance* session = &run.session;
  const std::vector<std::pair<ui::Button*, Control>> buttons = {
      {view->packList.button, {"packs", [popups] { OpenPackList(*popups); }}},
      {view->themes.button, {"themes", [popups] { OpenThemePicker(*popups); }}},
      {view->settings.button, {"settings", [popups] { OpenSettings(*popups); }}},
      {view->levelList, {"levels", [popups] { OpenLevelSelection(*popups); }}},
      {view->previous.button, {"previous", [session] { session->PreviousLevel(); }}},
      {view->next.button, {"next", [session] { session->NextLevel(); }}},
      {view->reload.button, {"reload", [session] { session->ReloadLevel(); }}},
      {view->undo.button, {"undo", [inGame] { inGame->undoStepClick(); }}},
      {view->daily.button, {"daily", [inGame] { inGame->dailyChallengeTapClick(); }}},
      {view->hint.button, {"hint", PaidHint(main)}},
  };
  for (const auto& [button, control] : buttons) button->onClick.Subscribe(control.action);
  return {canvas,          *bottom, *boardArea, *ui::RectOf(popups->entity()), view->hint.button->entity(),
          *view->next.button, *view->reload.button, layout};
}

// Desktop keys, heard while the main screen is active. Keys that act on the board are not heard while
// a popup shows over it, and none while a panel of the ad network is up (its debugger, its consent
// dialog) or a full-screen ad is on screen: that takes them, as its own screen would on a phone; the
// back key closes the debugger, and the ad once its close button shows.
class KeyBindings : public ComponentOf<KeyBindings> {
 public:
  struct Binding {
    KeyCode key;
    bool ctrl;
    std::function<void()> action;
    bool underPopups = false;  // heard while a popup shows
  };
  std::vector<Binding> bindings;
  const PopupManager* popups = nullptr;
  SandboxAdNetwork* adNetwork = nullptr;

  void OnEnable() override {
    _keys = engine()->Shared<Keyboard>().onKeyDown.Connect([this](KeyPress press) {
      const bool back = press.key == KeyCode::Escape || press.key == KeyCode::Back;
      if (adNetwork && (adNetwork->debuggerOpen() || adNetwork->consentDialogOpen())) {
        if (back) adNetwork->CloseDebugger();
        return;
      }
      if (adNetwork && adNetwork->fullScreen()) {
        if (back) adNetwork->Close();  // once its close button shows, as the button would
        return;
      }
      const bool popupShowing = popups && !popups->GetShowingPopup().empty();
      for (const Binding& b : bindings)
        if (press.key == b.key && press.ctrl == b.ctrl && (b.underPopups || !popupShowing)) b.action();
    });
  }
  void OnDisable() override { _keys.Reset(); }

 private:
  Subscription _keys;
};

// The dot theme after the one in use, in the store's order; the board's dots follow the saved choice.
void NextDotTheme(ThemeDotStore& themes) {
  const std::vector<ThemeDotDataObject>& list = themes.ThemeDots();
  const ThemeDotDataObject* current = themes.themeDot();
  if (!current) return;
  const size_t at = static_cast<size_t>(current - list.data());
  themes.currentBgThemeDotIndex.SetValue(themes.IdOfTheme(list[(at + 1) % list.size()]));
}

// Ctrl+Z and Backspace (a controller's X) undo, H hint, R reload, Page Up and Page Down previous and next,
// D light/dark, T the next dot theme, F12 the developers' test panel (development builds);
// Escape (the phone's back key, a controller's B) closes the topmost popup or, on the bare board, opens
// the pack list. The arrows, Tab, Enter and Space move and press the keyboard focus (AddKeyNavigation).
void BindKeys(Entity& root, GameRun& run, MainScene& main) {
  GameViewInstance* session = &run.session;
  PopupManager* popups = main.popups;
  PopupInGameInstance* inGame = &Engine::Current()->Shared<ScreenStores>().inGame;
  auto* keys = root.CreateChild("Keys")->AddComponent<KeyBindings>();
  keys->popups = popups;
  keys->adNetwork = &root.engine()->Shared<GameAds>().network;
  keys->bindings = {
      {KeyCode::Escape, false, [popups] { BackKey(*popups); }, true},
      {KeyCode::Back, false, [popups] { BackKey(*popups); }, true},
      {KeyCode::Z, true, [inGame] { inGame->undoStepClick(); }},
      {KeyCode::Backspace, false, [inGame] { inGame->undoStepClick(); }},
      {KeyCode::H, false, PaidHint(main)},
      {KeyCode::R, false, [session] { session->ReloadLevel(); }},
      {KeyCode::PageUp, false, [session] { if (session->CanPreviousLevel()) session->PreviousLevel(); }},
      {KeyCode::PageDown, false, [session] { if (session->CanNextLevel()) session->NextLevel(); }},
      {KeyCode::D, false, [&run] { run.SwitchScreenMode(); }, true},
      {KeyCode::T, false, [&run] { NextDotTheme(run.stores.themes); }, true},
      {KeyCode::F12, false, [popups] { OpenDevPanel(*popups); }, true},
  };
}

}  // namespace

MainScene BuildMainScreen(Scene& scene, GameRun& run, bool openLastLevel) {
  Entity& root = scene.Root();
  Entity* cameraEntity = root.CreateChild("WorldCamera");
  auto* camera = cameraEntity->AddComponent<Camera>();

  MainScene main = BuildMainScene(root, run.Bindings(), openLastLevel);
  AddPlayFieldViews(*main.gameView, *main.hintHand, &run.stores.themes, camera, kLiveLineWidth);
  BoardCameraView* cameraView = AddBoardCameraView(*camera, *main.gameView);

  AddWinCelebration(root, run, main);
  AddPlayFeedback(root, run, main);
  const PlayScreenParts parts = BuildInterface(root, run, main, camera);
  cameraView->boardArea = &parts.boardArea;
  AddAdPlacements(root, run, root.engine()->Shared<GameAds>(), main, *cameraView, parts);
  BindInGamePopups(main, run);
  BindKeys(root, run, main);
  KeyboardFocus* focus = AddKeyNavigation(root, *main.gameView, &run.stores.values.isDarkMode);
  // The ad network's own screens take the keys, as KeyBindings leaves them: no ad is pressed by a key.
  SandboxAdNetwork* ads = &root.engine()->Shared<GameAds>().network;
  focus->standsAside = [ads] { return ads->fullScreen() || ads->debuggerOpen() || ads->consentDialogOpen(); };
  BindStatistics(root, run, main);
  auto* packComplete = root.CreateChild("PackProgression")->AddComponent<PackCompleteListener>();
  packComplete->run = &run;
  packComplete->message = main.popups->GetPopup<PopupPassAllLevelPack>();
  packComplete->gameComplete = main.popups->GetPopup<PopupGameComplete>();
  if (GameServices* services = Engine::Current()->FindShared<GameServices>())
    BindServiceEvents(main, run, *services, Engine::Current()->Shared<PersistedValues>());
  return main;
}

void RegisterMainScene(Engine& engine) {
  engine.RegisterScene(kMainSceneIndex, [&engine](Scene& scene) {
    BuildMainScreen(scene, engine.Shared<GameRun>());
    StartupTimeline::Mark("scene");
  });
}

}  // namespace onestroke
