// The tutorial scene's objects and the wiring between them.
#include "app/TutorialSceneBuilder.h"

#include "app/ButtonAssets.h"
#include "app/KeyNavigation.h"
#include "app/MainSceneBuilder.h"
#include "app/PlayFeedback.h"
#include "platform/scene/Camera.h"
#include "widgets/common/InterfaceParts.h"
#include "app/PlayScreenLayout.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzle/board/BoardViews.h"
#include "puzzle/board/PathManager.h"
#include "puzzle/camera/FingerTrigger.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/play/GameView.h"
#include "puzzle/play/HintHandView.h"
#include "puzzle/play/WinRecorder.h"
#include "tutorial/TutorialScreenView.h"
#include "tutorial/TutorialWellDoneView.h"
#include "widgets/localization/TextLocalize.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

namespace {
constexpr float kWayWidth = 0.16f;  // board units: the tutorial's lines are a little bolder than the game's

// A new player's rules: a little less reach, the first line dragged, no undo, and a stroke that cannot go
// on starts the level again (with no undo there is nothing else to do).
constexpr StrokeRules kTutorialRules{0.3f, true, false, true};
// Its own two colours (dots, lines not drawn), no fades, the win announced at once, the figure centred.
const PlayFieldStyle kTutorialStyle{std::pair{Color::FromHex("#4F8BE8"), Color::FromHex("#C9D6EA")}, false, false, 0};

// The tutorial's interface, on a 1080 x 1920 design canvas that follows the screen's width and height.
const Color kTextStrong = Color::FromHex("#263238");
const Color kTextSoft = Color::FromHex("#607D8B");
const Color kVeil = Color::FromHex("#F4F7FBF0");
const Color kCard = Color::FromHex("#FFFFFF");
const Color kShadow = Color::FromHex("#1F3A6014");
const Color kOnAccent = Color::FromHex("#FFFFFF");
const Color kCardAccent = Color::FromHex("#4F8BE8");
const Color kBackground = Color::FromHex("#F4F7FB");

// One localised label: where it sits (anchor point of the parent, offset, size in canvas units), its text
// key and its look.
struct Label {
  const char* name;
  const char* key;
  Vec2 anchor;
  Vec2 position;
  Vec2 size;
  float fontSize;
  bool bold;
  Color color;
};

ui::Text* AddLabel(Entity& parent, const Label& l) {
  ui::RectTransform* rect = AddRect(parent, l.name, l.anchor, l.position, l.size);
  auto* text = rect->entity().AddComponent<ui::Text>();
  text->fontSize = l.fontSize;
  text->minFontSize = l.fontSize * 0.8f;  // a long translation is drawn a little smaller to stay in its box
  text->bold = l.bold;
  text->color = l.color;
  text->alignment = ui::Alignment::MiddleCenter;
  auto* localize = rect->entity().AddComponent<TextLocalize>();
  localize->data = &TextLocalizeStore::Shared().Get(l.key);
  localize->actionSetText.Subscribe([text](const std::string& value) { text->text = value; });
  return text;
}

// A white rounded picture over the element, tinted; made when the element first shows.
ui::Image* AddRounded(ui::RectTransform& rect, float corner, Color color) {
  auto* image = rect.entity().AddComponent<ui::Image>();
  image->color = color;
  rect.entity().AddComponent<RoundedPictureOnShow>()->corner = corner;
  return image;
}

// Title and instructions above and below the board.
const Label kGuideLabels[] = {
    {"Title", "tutorial.title", {0.5f, 1}, {0, -230}, {960, 130}, 76, true, kTextStrong},
    {"Goal", "tutorial.goal", {0.5f, 1}, {0, -340}, {960, 90}, 44, false, kTextSoft},
    {"HowToDraw", "tutorial.howToDraw", {0.5f, 0}, {0, 380}, {1000, 120}, 38, false, kTextSoft},
    {"FollowHand", "tutorial.followHand", {0.5f, 0}, {0, 280}, {960, 80}, 40, true, kCardAccent},
};
// The card shown at the win, and its button.
constexpr Vec2 kCardSize{920, 560};
const Label kWellDoneLabels[] = {
    {"WellDone", "tutorial.wellDone", {0.5f, 0.5f}, {0, 165}, {840, 130}, 92, true, kCardAccent},
    {"Message", "tutorial.wellDoneMessage", {0.5f, 0.5f}, {0, 15}, {840, 120}, 40, false, kTextSoft},
};
const Label kStartLabel = {"Label", "tutorial.startPlaying", {0.5f, 0.5f}, {0, 0}, {560, 120}, 44, true, kOnAccent};
// The note that the stroke is stuck, on a pill over the instructions below the board.
constexpr Vec2 kStuckSize{1000, 150};
const Label kStuckLabel = {"Label", "tutorial.stuckMessage", {0.5f, 0.5f}, {0, 0}, {940, 130}, 40, true, kOnAccent};

// The room between the texts above the board and the texts below it, in canvas units from the edges.
constexpr float kTextAbove = 385, kTextBelow = 440;

// In a landscape window the texts stand in the left half, one above the other, each as wide as the half
// less a margin (a long line wraps there), and the board takes the right half at the window's full height.
void ArrangeForLandscape(Entity& canvas) {
  const Vec2 textsLeft{0.04f, 0.5f}, textsRight{0.46f, 0.5f}, middle{0.5f, 0.5f};
  const struct {
    const char* name;
    float y;  // canvas units from the middle of the height
  } column[] = {{"Title", 250}, {"Goal", 140}, {"HowToDraw", 0}, {"FollowHand", -100}, {"StuckMessage", -260}};
  std::vector<LandscapePlacement> elements;
  for (const auto& c : column) {
    ui::RectTransform* rect = ui::RectOf(*canvas.FindChild(c.name));
    elements.push_back({rect, {textsLeft, textsRight, middle, {0, c.y}, {0, rect->sizeDelta.y}}});
  }
  elements.push_back({ui::RectOf(*canvas.FindChild("BoardArea")), {{0.5f, 0}, {1, 1}, middle, {0, 0}, {0, 0}}});
  canvas.AddComponent<PlayScreenLayout>()->SetElements(elements);
}

// The stuck note; hidden until the board says the stroke is stuck.
Entity* BuildStuckMessage(Entity& canvas) {
  ui::RectTransform* pill = AddRect(canvas, "StuckMessage", {0.5f, 0}, {0, 330}, kStuckSize);
  AddRounded(*pill, kStuckSize.y / 2, kCardAccent)->raycastTarget = false;
  AddLabel(pill->entity(), kStuckLabel)->wrap = true;
  pill->entity().SetActive(false);
  return &pill->entity();
}

Entity* BuildInterface(Entity& parent, TutorialWellDoneView& wellDone, BoardCameraView& cameraView) {
  Entity* canvasEntity = parent.CreateChild("Interface");
  canvasEntity->AddComponent<ui::Canvas>();
  auto* scaler = canvasEntity->AddComponent<ui::CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0.5f;  // as the main screen: a landscape window keeps room for the board
  for (const Label& l : kGuideLabels) AddLabel(*canvasEntity, l);
  ui::RectTransform* boardArea =
      AddRect(*canvasEntity, "BoardArea", {0.5f, 0.5f}, {0, (kTextBelow - kTextAbove) / 2}, {0, -(kTextAbove + kTextBelow)});
  boardArea->anchorMin = {0, 0};
  boardArea->anchorMax = {1, 1};
  cameraView.boardArea = boardArea;

  // The veil also keeps touches off the board while the card shows.
  ui::RectTransform* veil = AddRect(*canvasEntity, "WellDonePanel", {0.5f, 0.5f}, {0, 0}, {0, 0});
  veil->anchorMin = {0, 0};
  veil->anchorMax = {1, 1};
  veil->entity().AddComponent<ui::Image>()->color = kVeil;
  AddRounded(*AddRect(veil->entity(), "CardShadow", {0.5f, 0.5f}, {0, -12}, kCardSize + Vec2(8, 8)), 52, kShadow);
  ui::RectTransform* card = AddRect(veil->entity(), "Card", {0.5f, 0.5f}, {0, 0}, kCardSize);
  AddRounded(*card, 48, kCard);
  for (const Label& l : kWellDoneLabels) AddLabel(card->entity(), l);
  ui::RectTransform* start = AddRect(card->entity(), "StartPlaying", {0.5f, 0.5f}, {0, -160}, {560, 120});
  AddRounded(*start, 60, kCardAccent);
  auto* button = start->entity().AddComponent<ui::Button>();
  start->entity().AddComponent<ButtonTemplateHelper>()->elements = Engine::Current()->Shared<ButtonAssets>().Elements();
  AddLabel(start->entity(), kStartLabel);
  TutorialWellDoneView* view = &wellDone;
  button->onClick.Subscribe([view] { view->Continue(); });
  wellDone.panel = &veil->entity();
  veil->entity().SetActive(false);  // until the win
  return canvasEntity;
}

// The world camera and the board's renderers; returns the camera's view.
BoardCameraView* BuildBoardViews(Entity& parent, const TutorialBoard& board, const TutorialBindings& b) {
  auto* camera = parent.CreateChild("WorldCamera")->AddComponent<Camera>();
  camera->backgroundColor = kBackground;
  AddPlayFieldViews(*board.gameView, *board.hand, &b.stores->themes, camera, kWayWidth * 0.8f);
  return AddBoardCameraView(*camera, *board.gameView);
}

}  // namespace

TutorialBoard BuildTutorialBoard(Entity& parent, const TutorialBindings& b) {
  TutorialBoard t;
  t.root = parent.CreateChild("Tutorial");
  t.root->SetActive(false);  // components wake once everything is bound
  t.camera = t.root->CreateChild("BoardCamera")->AddComponent<GameViewCamera>();
  Entity* playField = t.root->CreateChild("TutorialBoard");
  t.pathManager = BuildBoard(*playField, *b.stores);
  t.pathManager->way->widthWayRenderer = kWayWidth;
  t.hand = playField->CreateChild("TutorialHand")->AddComponent<HintHandView>();
  t.hand->handMoveSpeed = 2.5f;
  t.hand->fadeSpeed = 0.35f;
  t.gameView = playField->AddComponent<GameView>();
  t.fingers = t.root->CreateChild("Touch")->AddComponent<FingerTrigger>();

  GameView& gv = *t.gameView;
  gv.pathManager = t.pathManager;
  gv.cam = t.camera;
  gv.hintHandView = t.hand;
  gv.levelColorStore = &b.stores->colors;
  gv.levelScoreStore = &b.stores->values.scores;
  gv.rules = kTutorialRules;
  gv.style = kTutorialStyle;

  GameView* g = &gv;
  // Until a line is drawn the hand starts again from the first dot, on a board cleared for it.
  t.hand->goRoundAgain = [g] {
    if (g->AnyWayDrawn()) return false;
    g->HintAllStepCurrentLevel();
    return true;
  };
  const WinRecorder recorder{&b.stores->values.scores};
  gv.onLevelWonEvent.Subscribe([recorder](const std::shared_ptr<LevelData>& level) { recorder.Record(level); });
  t.fingers->onFingerDown.Subscribe([g](const Touch& finger) { g->OnFingerDown(finger); });
  t.fingers->onFingerUpDate.Subscribe([g](const Touch& finger) { g->OnFingerUpdate(finger); });
  t.fingers->onFingerUp.Subscribe([g](const Touch& finger) { g->OnFingerUp(finger); });
  t.root->SetActive(true);
  return t;
}

TutorialScene BuildTutorialScene(Entity& parent, const TutorialBindings& b, int gameplaySceneIndex) {
  TutorialScene s;
  s.board = BuildTutorialBoard(parent, b);
  BoardCameraView* cameraView = BuildBoardViews(parent, s.board, b);
  AddBoardFeedback(AddFeedbackManagers(parent), *s.board.gameView);
  Entity* flow = parent.CreateChild("TutorialScreen");
  flow->SetActive(false);  // components wake once everything is bound
  s.wellDone = flow->AddComponent<TutorialWellDoneView>();
  s.interface = BuildInterface(*flow, *s.wellDone, *cameraView);
  s.stuckMessage = BuildStuckMessage(*s.interface);
  ArrangeForLandscape(*s.interface);
  Entity* stuck = s.stuckMessage;
  s.board.gameView->onStrokeStuckEvent.Subscribe([stuck] { stuck->SetActive(true); });
  s.board.gameView->onLevelRestartedEvent.Subscribe([stuck] { stuck->SetActive(false); });
  s.screen = flow->AddComponent<TutorialScreenView>();
  s.screen->_gameViewTutorial = s.board.gameView;
  s.screen->gameplaySceneIndex = gameplaySceneIndex;
  s.screen->_tutorialPack = b.tutorialPack;
  IValueRef<bool>* passed = &b.stores->values.passedTutorial;
  s.screen->passedTutorial = passed;
  s.screen->replay = b.replay;

  // The end of the tutorial: passed for good, a short "well done", then game play.
  TutorialWellDoneView* wellDone = s.wellDone;
  TutorialScreenView* screen = s.screen;
  s.board.gameView->onWinLevelEvent.Subscribe([passed, wellDone] {
    passed->SetValue(true);
    wellDone->Show();
  });
  wellDone->onFinished.Subscribe([screen] { screen->LoadGamePlayScene(); });
  flow->SetActive(true);
  AddKeyNavigation(parent, *s.board.gameView, nullptr);  // the tutorial is always light
  return s;
}

}  // namespace onestroke
