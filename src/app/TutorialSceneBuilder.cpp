// The tutorial scene's objects and the wiring between them.
#include "app/TutorialSceneBuilder.h"

#include "puzzle/camera/FingerTrigger.h"
#include "puzzle/camera/GameViewCamera.h"
#include "tutorial/GameViewTutorial.h"
#include "tutorial/PathManagerTutorial.h"
#include "tutorial/TutorialHandView.h"

namespace onestroke {

namespace {
constexpr float kWayWidth = 0.16f;  // board units: the tutorial's lines are a little bolder than the game's
}  // namespace

TutorialBoard BuildTutorialBoard(Entity& parent, const TutorialBindings& b) {
  TutorialBoard t;
  t.root = parent.CreateChild("Tutorial");
  t.root->SetActive(false);  // components wake once everything is bound
  t.camera = t.root->CreateChild("BoardCamera")->AddComponent<GameViewCamera>();
  Entity* playField = t.root->CreateChild("TutorialBoard");

  Entity* board = playField->CreateChild("Board");
  WayTutorial* way = board->CreateChild("WayTemplate")->AddComponent<WayTutorial>();
  way->lineRenderer.width = kWayWidth;
  way->startDot._themeDotStore = b.themes;
  way->endDot._themeDotStore = b.themes;
  t.pathManager = board->AddComponent<PathManagerTutorial>();
  t.pathManager->way = way;

  t.hand = playField->CreateChild("TutorialHand")->AddComponent<TutorialHandView>();
  t.gameView = playField->AddComponent<GameViewTutorial>();
  t.fingers = t.root->CreateChild("Touch")->AddComponent<FingerTrigger>();

  GameViewTutorial& gv = *t.gameView;
  gv.pathManager = t.pathManager;
  gv.cam = t.camera;
  gv.tutorialHandView = t.hand;
  gv.levelColorStore = b.colors;
  gv.levelScoreStore = b.scores;
  t.hand->gameView = &gv;

  GameViewTutorial* g = &gv;
  t.fingers->onFingerDown.Subscribe([g](const Touch& finger) { g->OnFingerDown(finger); });
  t.fingers->onFingerUpDate.Subscribe([g](const Touch& finger) { g->OnFingerUpdate(finger); });
  t.fingers->onFingerUp.Subscribe([g](const Touch& finger) { g->OnFingerUp(finger); });
  t.root->SetActive(true);
  return t;
}

}  // namespace onestroke
