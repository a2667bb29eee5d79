// The play field: puts a level on the board, turns the player's finger into touches on dots for the
// stroke model (which holds the rules, the history and the win), shows each answer with its events and
// dot animations, runs the win sequence, performs hints and can play levels by itself.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Touch.h"
#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"
#include "puzzle/board/BoardGraphics.h"
#include "puzzle/level/PackGroupStore.h"
#include "puzzle/play/StrokeModel.h"

namespace onestroke {

class PathManager;
class Way;
class GameViewCamera;
class GameViewInstance;
class HintHandView;
class ToastEvent;
struct LevelVertices;
class LevelData;
class LevelDataObject;
class LevelColorStore;

// How a board shows its level: the game's, or the guided first level's.
struct PlayFieldStyle {
  // The dot and undrawn-line colours every opening takes; none: new colours per opening.
  std::optional<std::pair<Color, Color>> fixedColours;
  bool openingFades = true;  // ways fade in and dots play their opening; off: every dot pulses at once
  bool winSequence = true;   // the win fades the board out, is announced, and the next level opens; off:
                             // the win is announced at once and the board stays
  float cameraLift = 50;     // level units the figure's centre is lowered by, so it sits higher on screen
};

class GameView : public ComponentOf<GameView> {
 public:
  static constexpr float kWinHideDelay = 0.4f;      // seconds from the last way to the fade-out
  static constexpr float kWinAnnounceDelay = 0.25f; // fade-out to the win event
  static constexpr float kWinNextDelay = 0.25f;     // win event to the next level
  static constexpr float kAutoPlayStepDelay = 0.75f;
  static constexpr int kAutoPlayLevels = 5;
  static constexpr float kStuckRestartDelay = 2.5f;  // seconds a stuck stroke waits before the level restarts
  static constexpr float kGuideReplayDelay = 4;      // seconds without a touch after the hand's pass before it runs again

  PackGroupStore packGroupNormal;
  PackGroupStore packGroupDaily;
  PathManager* pathManager = nullptr;
  GameViewCamera* cam = nullptr;
  GameViewInstance* gameViewInstance = nullptr;  // the game session; none on the tutorial board
  BoardLine lineDrawPath;  // the live line from the selected dot to the finger
  LevelColorStore* levelColorStore = nullptr;
  ToastEvent* _toastEvent = nullptr;
  ILevelScores* levelScoreStore = nullptr;
  IValueRef<bool>* IsAlreadyWinCurrentLevel = nullptr;  // mirrors the model's win for the game's screens
  HintHandView* hintHandView = nullptr;
  StrokeRules rules;       // read at each level opening
  PlayFieldStyle style;

  Event<const std::shared_ptr<LevelData>&> onGeneratedLevel;
  Event<> onTouchDotEvent;
  Event<> onWayConnectedEvent;
  // The last line was drawn: the level is won (the score and the day's record listen here).
  Event<const std::shared_ptr<LevelData>&> onLevelWonEvent;
  Event<> onWinLevelEvent;  // the win sequence announces the win
  Event<> onDoneLevelDailyChallengeModeEvent;
  Event<> showDirectionGuideEvent;
  // A move the rules refuse: a touch on, or a slide onto, a dot that no undrawn way joins to the selected
  // dot (a one-way edge against its arrow included). The play screen answers with a small signal.
  Event<const LevelVertices&> onRefusedMoveEvent;
  // Under `rules.restartWhenStuck`: the stroke cannot go on; touches are ignored until, after
  // kStuckRestartDelay, the level opens again with the hand (onLevelRestartedEvent).
  Event<> onStrokeStuckEvent;
  Event<> onLevelRestartedEvent;

  bool isPlayGameAUtoNow = false;

  const PackGroupStore& listPacks() const { return packGroupNormal; }
  const PackGroupStore& listPacksDailyChallenge() const { return packGroupDaily; }

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;
  // Leaves the session, so that nothing reaches a play field that is gone.
  void OnDisable() override;

  void OpenLevel(const std::shared_ptr<LevelDataObject>& pack, const std::shared_ptr<LevelData>& levelData);
  void OpenLevel(const std::shared_ptr<LevelData>& levelData);
  void OnFingerDown(const Touch& finger);
  void OnFingerUpdate(const Touch& finger);
  void OnFingerUp(const Touch& finger);
  // A touch on the dot with this id, as a key or a tool gives it: it selects the dot, or draws to it
  // from the selected dot as a slide would; a refused move signals as a tap does. Unknown ids do nothing.
  void TouchDot(const std::string& dotId);
  // The dot the stroke goes on from (its start before the first line), and per drawn line its two dot
  // ids in drawing order.
  const LevelVertices* verticesSelected() const { return _model.Selected(); }
  std::vector<std::string> startEndVertsDrew() const { return _model.History(); }
  const StrokeModel& Model() const { return _model; }
  bool isCanUndoStepDrew() const { return _model.CanUndo(); }
  void Undo();
  void clearAllStepDrewWays();
  // Erases the stroke and sets the hand tracing the whole solution from its first dot.
  void HintAllStepCurrentLevel();
  void Hint();
  void DrawEdgesByHint(int startEdgeIndex, int endEdeIndex);
  std::vector<Vec2> GetListVerticesCorrectHint(int startEdgeIndex, int endEdeIndex) const;
  void HandleWinCurrentLevel();
  const LevelVertices* VerticesUserTouch(Vec2 touchPosition) const { return _model.DotAt(touchPosition); }
  void SetDisplayLineDrawPath(bool isDisplay);
  void SetLineDrawPathColor(Color color);
  void UpdateThemeLevelGameByChangeMode();
  void RunTouchAnimDotsOpenLevel();
  std::vector<std::string> listVertices() const;
  void PlayGameAuto();
  void ShowToast(const std::string& message);
  void HideHandHintView();
  void CloseLevel() {}

  const std::shared_ptr<LevelDataObject>& CurrentPack() const;
  const std::shared_ptr<LevelData>& CurrentLevelData() const;
  bool isUserPlayingPackMode() const;
  bool AnyWayDrawn() const { return _model.AnyDrawn(); }
  bool GeneratedLevel() const { return _levelOnBoard != nullptr; }
  // The level on the board (the one last opened here).
  const std::shared_ptr<LevelData>& LevelOnBoard() const { return _levelOnBoard; }
  bool IsWon() const { return _model.Won(); }
  // The edges of the hinted segment still shown as a guide (the player has not drawn them along it yet).
  std::vector<int> GuideEdges() const;
  // A stuck stroke waits for the level to start again.
  bool IsRestarting() const { return _restarting; }

  // A finger's screen position as a point of the play field's own coordinates.
  Vec2 TouchToBoardPoint(const Touch& finger) const;
  // A point of the play field's own coordinates on the screen (pixels, origin bottom-left).
  Vec2 BoardPointToScreen(Vec2 boardPoint) const;

 private:
  // Shows the model's answer to a touch: events, dot animations, the live line (ending at `point`).
  void Present(StrokeTouch phase, const StrokeMove& move, Vec2 point);
  // Shows a drawn line and what follows from it (the win).
  void ShowDrawn(const StrokeMove& move);
  void SignalRefused(const LevelVertices& dot);
  Way* WayOfEdge(int edge) const;
  const LevelVertices* FindVertex(const std::string& id) const { return _model.Dot(id); }
  void SetLinePoints(Vec2 from, Vec2 to);
  Routine IeWinSequence();
  Routine IePlayGameAuto();
  Routine IeRestartStuckLevel();
  // The hinted segment shown as a guide, from where the stroke drawn along it has got to; the guide goes
  // once the segment is drawn or the stroke is undone to before it.
  void RefreshGuide();
  void ClearGuide();
  int GuideProgress() const;
  // (Re)starts the wait after which the hint's hand runs again over what is left of the guide.
  void ScheduleGuideReplay();
  Routine IeReplayGuide();
  void ReplayGuideHand();  // the hand over what is left of the guide, unless it is already running

  std::shared_ptr<LevelData> _levelOnBoard;
  std::shared_ptr<LevelDataObject> _packOnBoard;  // the pack it was opened from, if any
  StrokeModel _model;
  const LevelVertices* _refusedUnderFinger = nullptr;  // a slide signals a refused dot once per visit
  bool _restarting = false;
  struct HintGuide {
    int first = 0, last = -1;  // the segment's edges
    int base = 0;              // lines drawn before it (the steps the hint redrew)
  };
  std::optional<HintGuide> _guide;
  RoutineHandle _replay;
};

}  // namespace onestroke
