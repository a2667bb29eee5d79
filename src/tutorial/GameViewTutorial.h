// The tutorial board: puts the guided level on the board, turns the finger into strokes (0.3 reach, the
// first way dragged, no undo), starts the tracing hand and reports the win.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Touch.h"
#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"
#include "puzzle/board/BoardGraphics.h"
#include "puzzle/level/LevelDataObject.h"

namespace onestroke {

class PathManagerTutorial;
class WayTutorial;
class TutorialHandView;
class GameViewCamera;
class LevelColorStore;

class GameViewTutorial : public ComponentOf<GameViewTutorial> {
 public:
  static constexpr float kTouchReach = 0.3f;  // board units around a dot that touch it
  static constexpr float kStuckRestartDelay = 2.5f;  // seconds the stuck message shows before the restart

  PathManagerTutorial* pathManager = nullptr;
  GameViewCamera* cam = nullptr;
  BoardLine lineDrawPath;  // the live line from the selected dot to the finger; hidden at first
  TutorialHandView* tutorialHandView = nullptr;
  LevelColorStore* levelColorStore = nullptr;
  ILevelScores* levelScoreStore = nullptr;
  Color colorDot = Color::FromHex("#4F8BE8");          // the tutorial's dot colour
  Color colorWayInActive = Color::FromHex("#C9D6EA");  // its colour of ways not drawn
  Event<> onTouchDotEvent;
  Event<> onWayConnectedEvent;
  Event<> onWinLevelEvent;  // the scene's handler ends the tutorial
  // The stroke reached a dot with no undrawn way left while other ways wait: the scene says so kindly,
  // and after kStuckRestartDelay the level opens again with the hand (onLevelRestartedEvent).
  Event<> onStrokeStuckEvent;
  Event<> onLevelRestartedEvent;
  const LevelVertices* verticesSelected = nullptr;
  std::shared_ptr<LevelData> level;
  std::shared_ptr<LevelDataObject> pack;
  bool isPassedTutorial = false;  // every way drawn: touches are ignored from then on
  bool isRestarting = false;      // stuck: touches are ignored until the level opens again

  GameViewTutorial() { lineDrawPath.shown = false; }

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;

  void OpenLevel(const std::shared_ptr<LevelDataObject>& _pack, const std::shared_ptr<LevelData>& levelData);
  // Clears the board's strokes and sets the hand tracing the whole solution from its first dot.
  void HintAllStepCurrentLevel();
  void OnFingerDown(const Touch& finger);
  void OnFingerUpdate(const Touch& finger);
  void OnFingerUp(const Touch& finger);
  bool AnyWayDrawn() const;
  void SetDisplayLineDrawPath(bool isDisplay);
  void CloseLevel();

  // The first dot of the level, in its dot order, within reach of a board point; none without a level.
  const LevelVertices* VerticesUserTouch(Vec2 boardPoint) const;
  // A finger's screen position in the board's own plane.
  Vec2 TouchToBoardPoint(const Touch& finger) const;

 private:
  bool StrokeInProgress() const;
  WayTutorial* UndrawnWayToSelected(const LevelVertices& touched) const;
  void DrawWayTo2TouchVertices(WayTutorial& way, const LevelVertices& nextVert);
  void HandleWin();
  bool IgnoresTouches() const { return isPassedTutorial || isRestarting; }
  Routine IeRestartStuckLevel();
  // The hand's path: the first edge's start dot, then every edge's end dot.
  std::vector<Vec2> SolutionPath() const;
};

}  // namespace onestroke
