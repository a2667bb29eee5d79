// Tutorial board: level opening, the touch rules, the drawing step, the hand guide and the win.
#include "tutorial/GameViewTutorial.h"

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "puzzle/board/GameConst.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/colors/LevelColorStore.h"
#include "tutorial/PathManagerTutorial.h"
#include "tutorial/TutorialHandView.h"

namespace onestroke {

// Runs one tutorial level from opening to win. OpenLevel resets the board, then the finger
// handlers turn screen positions into dots and pass each new way to DrawWayTo2TouchVertices, which
// moves the selection to the reached dot and decides between going on, winning and starting over.
// verticesSelected is the state they share: it is the dot the stroke continues from, and it points
// into the current level's vertices, so it must be cleared whenever the level changes.
void GameViewTutorial::RequiredBindings(BindingCheck& check) const {
  check(pathManager, "pathManager");
  check(cam, "cam");
  check(tutorialHandView, "tutorialHandView");
  check(levelColorStore, "levelColorStore");
}

void GameViewTutorial::OnEnable() {
  lineDrawPath.from = {};
  lineDrawPath.to = {};
}

bool GameViewTutorial::AnyWayDrawn() const { return pathManager->AnyWayDrawn(); }

void GameViewTutorial::SetDisplayLineDrawPath(bool isDisplay) {
  if (lineDrawPath.shown != isDisplay) lineDrawPath.shown = isDisplay;
}

void GameViewTutorial::CloseLevel() { Log::Info("CLOSE_LEVEL", this); }

void GameViewTutorial::OpenLevel(const std::shared_ptr<LevelDataObject>& _pack,
                                 const std::shared_ptr<LevelData>& levelData) {
  // Returns before anything is changed, so a level already open stays as it was.
  if (!_pack || !levelData) {
    Log::Error("GameViewTutorial cannot open a missing tutorial level", this);
    return;
  }
  pack = _pack;
  level = levelData;
  if (ONESTROKE_BOUND(levelScoreStore)) levelScoreStore->SetLevelIsPlaying(pack->GetId(), level->GetId());
  levelColorStore->SetLevelColorsTheme(colorDot, colorWayInActive);

  pathManager->HideAllWays();
  lineDrawPath.startColor = lineDrawPath.endColor = levelColorStore->ColorLineTouchUpdate();
  // The old pointer refers to the previous level's vertices, which may have been freed when level
  // was assigned above.
  verticesSelected = nullptr;
  SetDisplayLineDrawPath(false);
  tutorialHandView->HideHandHintView();

  for (const LevelEdge& edge : level->edges) {
    const LevelVertices* from = level->FindVertex(edge.start);
    const LevelVertices* to = level->FindVertex(edge.end);
    if (!from || !to) continue;  // content error: the level reader guarantees both dots
    pathManager->DrawPaths(GameConst::LevelToBoard(*from), GameConst::LevelToBoard(*to), edge, levelColorStore->colorDot(),
                           levelColorStore->colorWayInActive(), levelColorStore->colorWayActive());
  }

  const LevelGraph& graph = level->graph;
  cam->Setup({GameConst::LevelToBoard(graph.centerX), GameConst::LevelToBoard(graph.centerY)},
             {GameConst::LevelToBoard(static_cast<float>(graph.width)), GameConst::LevelToBoard(static_cast<float>(graph.height))});

  std::vector<std::string> dotIds;
  for (const LevelVertices& v : level->vertices) dotIds.push_back(v.id);
  pathManager->RunTouchAnimAllDots(dotIds, true);  // the board opens with pulsing dots
}

// Returns the first dot in list order within reach, the limit included, not the nearest one; where
// two reaches overlap, the earlier dot wins. The pointer stays valid only as long as the level
// does.
const LevelVertices* GameViewTutorial::VerticesUserTouch(Vec2 boardPoint) const {
  if (!level) return nullptr;
  for (const LevelVertices& v : level->vertices)
    if (Vec2::Distance(GameConst::LevelToBoard(v), boardPoint) <= kTouchReach) return &v;
  return nullptr;
}

// The result is in this entity's local space, the space the dot positions are compared in, so
// moving or scaling the board does not shift the touch areas.
Vec2 GameViewTutorial::TouchToBoardPoint(const Touch& finger) const {
  // The orthographic camera maps the screen onto the board plane whatever its distance.
  return entity().transform.InverseTransformPoint(cam->targetCamera.ScreenToWorld(finger.screenPosition));
}

// A selected dot alone is not a stroke: until a first way is drawn, the player may still choose
// another starting dot.
bool GameViewTutorial::StrokeInProgress() const { return verticesSelected && pathManager->AnyWayDrawn(); }

// Needs a selected dot, as it reads verticesSelected without a test. Null means that no way joins
// the two dots or that it is already drawn.
WayTutorial* GameViewTutorial::UndrawnWayToSelected(const LevelVertices& touched) const {
  WayTutorial* w = pathManager->GetWayOf2Vertices(verticesSelected->id, touched.id);
  return w && !w->IsDrawn() ? w : nullptr;
}

void GameViewTutorial::OnFingerDown(const Touch& finger) {
  if (finger.overInterface || IgnoresTouches()) return;
  const Vec2 p = TouchToBoardPoint(finger);
  const LevelVertices* v = VerticesUserTouch(p);
  const bool stroke = StrokeInProgress();
  if (v && stroke) {
    // Once a stroke has begun, a tap can extend it but not move it: a dot without an undrawn way
    // from the selected one gets feedback only, and the selection stays.
    WayTutorial* w = pathManager->GetWayOf2Vertices(verticesSelected->id, v->id);
    if (w && !w->IsDrawn()) {
      DrawWayTo2TouchVertices(*w, *v);
      onWayConnectedEvent.Raise();  // a tap that draws announces the way twice
      return;
    }
    // Skips the animation when the selected dot itself is tapped and no way leads from it to
    // itself; the touch event is raised even so.
    if (w || v != verticesSelected) pathManager->RunTouchAnimAtDot(v->id, false);
    onTouchDotEvent.Raise();
    return;
  }
  // No way is drawn yet, so this dot becomes the start and replaces an earlier choice. The loose
  // line gets its origin now but stays hidden until the finger moves.
  if (v) {
    verticesSelected = v;
    pathManager->RunTouchAnimAtDot(v->id, false);
    onTouchDotEvent.Raise();
    lineDrawPath.from = GameConst::LevelToBoard(*v);
    SetDisplayLineDrawPath(false);
    return;
  }
  // A touch on the empty board during a stroke stretches the line from the last reached dot to the
  // finger.
  if (stroke) {
    lineDrawPath.to = p;
    SetDisplayLineDrawPath(true);
  } else {
    SetDisplayLineDrawPath(false);
  }
}

// Draws ways while the finger moves. Each drawn way makes its end dot the new selection, so a
// single drag can run through A, B and C without lifting. Over a dot that offers no undrawn way,
// the line simply keeps following the finger.
void GameViewTutorial::OnFingerUpdate(const Touch& finger) {
  if (finger.overInterface || IgnoresTouches() || !verticesSelected) return;
  const Vec2 p = TouchToBoardPoint(finger);
  if (const LevelVertices* v = VerticesUserTouch(p)) {
    if (WayTutorial* w = UndrawnWayToSelected(*v)) {
      DrawWayTo2TouchVertices(*w, *v);
      onTouchDotEvent.Raise();
      return;
    }
  }
  SetDisplayLineDrawPath(true);
  lineDrawPath.to = p;
}

// Unlike the other two handlers, this one does not test overInterface, so a drag that ends over
// the interface still hides the line.
void GameViewTutorial::OnFingerUp(const Touch& finger) {
  if (IgnoresTouches()) return;
  if (verticesSelected) {
    if (StrokeInProgress()) {
      const LevelVertices* v = VerticesUserTouch(TouchToBoardPoint(finger));
      if (WayTutorial* w = v ? UndrawnWayToSelected(*v) : nullptr) {
        DrawWayTo2TouchVertices(*w, *v);
        onTouchDotEvent.Raise();
        return;
      }
    }
    // After the first way the selection survives the lift, so the stroke can go on with a tap or a
    // new drag.
    if (!pathManager->AnyWayDrawn()) verticesSelected = nullptr;  // the first way must be dragged
  }
  SetDisplayLineDrawPath(false);
}

// The single place where a touch draws a way. The way is marked before the checks below, which
// count drawn ways, and the dots are set to idle before the reached dot gets its animations, or
// those would be cancelled. Listeners of onWayConnectedEvent run before isPassedTutorial is
// updated.
void GameViewTutorial::DrawWayTo2TouchVertices(WayTutorial& way, const LevelVertices& nextVert) {
  if (way.IsDrawn()) return;
  pathManager->SetDrawn(way, true);
  verticesSelected = &nextVert;
  pathManager->IdleAllDots();
  pathManager->RunConnectedAnimAtDot(nextVert.id);
  pathManager->RunTouchAnimAtDot(nextVert.id, true);
  lineDrawPath.from = lineDrawPath.to = GameConst::LevelToBoard(nextVert);
  onWayConnectedEvent.Raise();
  isPassedTutorial = pathManager->AllWaysDrawn();
  // The win is tested first because the last dot of a finished level has no undrawn way either.
  // With ways AB, BC and BD, the stroke A, B, C is stuck: BD is undrawn, but C offers nothing.
  if (isPassedTutorial) {
    tutorialHandView->HideHandHintView();
    HandleWin();
  } else if (!pathManager->HasUndrawnWayFrom(nextVert.id)) {
    // With no undo a new player would be left with nothing to do: the level starts over instead.
    isRestarting = true;
    SetDisplayLineDrawPath(false);
    tutorialHandView->HideHandHintView();
    onStrokeStuckEvent.Raise();
    StartRoutine(IeRestartStuckLevel());
  }
}

Routine GameViewTutorial::IeRestartStuckLevel() {
  co_await WaitSeconds(kStuckRestartDelay);
  isRestarting = false;
  // OpenLevel takes its arguments by reference and assigns to pack and level, so it gets local
  // copies instead of the members it overwrites.
  const auto tutorialPack = pack;
  const auto tutorialLevel = level;
  OpenLevel(tutorialPack, tutorialLevel);
  // Must follow OpenLevel, which hides the hand; the hint then sets the pulsing dots to idle and
  // shows the hand again.
  HintAllStepCurrentLevel();
  onLevelRestartedEvent.Raise();
}

// The score is stored before the event, so listeners already find the level recorded. The score
// store is optional, and without it the win is still announced.
void GameViewTutorial::HandleWin() {
  if (ONESTROKE_BOUND(levelScoreStore)) levelScoreStore->SetLevelScore(level->GetId(), pack->GetId(), 1);
  SetDisplayLineDrawPath(false);
  pathManager->IdleAllDots();
  onWinLevelEvent.Raise();
}

// Takes the start of the first edge and then the end of each edge: edges 1-2, 2-3, 3-1 give the
// points 1, 2, 3, 1. This relies on the level listing its edges in drawing order, each starting
// where the previous one ended. A dot that is not found is left out.
std::vector<Vec2> GameViewTutorial::SolutionPath() const {
  std::vector<Vec2> path;
  if (!level) return path;
  for (size_t i = 0; i < level->edges.size(); ++i) {
    const LevelEdge& edge = level->edges[i];
    if (i == 0)
      if (const LevelVertices* first = level->FindVertex(edge.start)) path.push_back(GameConst::LevelToBoard(*first));
    if (const LevelVertices* end = level->FindVertex(edge.end)) path.push_back(GameConst::LevelToBoard(*end));
  }
  return path;
}

// Erases the player's progress before showing the hand, because the guide starts at the first edge
// and not at the current dot.
void GameViewTutorial::HintAllStepCurrentLevel() {
  pathManager->SetAllWaysNotDraw();
  verticesSelected = nullptr;
  SetDisplayLineDrawPath(false);
  pathManager->IdleAllDots();
  tutorialHandView->Hint(SolutionPath());
}

}  // namespace onestroke
