// Play field: level opening, the touch rules, the drawing step, undo, hints, the win sequence, auto-play.
#include "puzzle/play/GameView.h"

#include <algorithm>

#include "platform/core/Check.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "puzzle/board/GameConst.h"
#include "puzzle/board/PathManager.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/colors/LevelColorStore.h"
#include "puzzle/level/LevelDataObject.h"
#include "puzzle/play/HintHandView.h"
#include "puzzle/session/GameViewInstance.h"
#include "widgets/toast/ToastEvent.h"

namespace onestroke {

// Turns touches into moves of the stroke model and shows the answers on the board. OpenLevel
// builds the model and the ways from one level; after that a touch goes to the model first and its
// answer to Present, which hands a drawn line to ShowDrawn, where a win or a stuck stroke is dealt
// with. Hints and auto-play move the model directly but also end in ShowDrawn. The model and the
// path manager's ways hold the same stroke, so whatever changes one must change the other.
// Routines carry the delayed parts: guide replay, restart and win sequence.
void GameView::RequiredBindings(BindingCheck& check) const {
  check(pathManager, "pathManager");
  check(cam, "cam");
  check(levelColorStore, "levelColorStore");
  check(levelScoreStore, "levelScoreStore");
}

void GameView::OnEnable() {
  if (gameViewInstance) gameViewInstance->Instance = this;
  SetLinePoints({}, {});
  HideHandHintView();
}

void GameView::OnDisable() {
  // Cleared only while it still points here: another view enabled in the meantime has put itself
  // there and must stay.
  if (gameViewInstance && gameViewInstance->Instance == this) gameViewInstance->Instance = nullptr;
}

// With a session object its pack counts; without one the view answers from what it opened itself.
const std::shared_ptr<LevelDataObject>& GameView::CurrentPack() const {
  return gameViewInstance ? gameViewInstance->CurrentPack() : _packOnBoard;
}

const std::shared_ptr<LevelData>& GameView::CurrentLevelData() const {
  return gameViewInstance ? gameViewInstance->CurrentLevelData() : _levelOnBoard;
}

bool GameView::isUserPlayingPackMode() const { return !gameViewInstance || gameViewInstance->isUserPlayingPackMode(); }

void GameView::OpenLevel(const std::shared_ptr<LevelDataObject>& pack, const std::shared_ptr<LevelData>& levelData) {
  if (pack && levelData && ONESTROKE_BOUND(levelScoreStore))
    levelScoreStore->SetLevelIsPlaying(pack->GetId(), levelData->GetId());
  // Set before the level opens, so that without a session a listener of onGeneratedLevel already
  // gets the new pack from CurrentPack.
  _packOnBoard = pack;
  OpenLevel(levelData);
}

// Replaces the board in a fixed order: colours, clearing of the old level, model, ways, camera,
// and last the event, so its listeners find a finished board. A null level returns before anything
// is touched and leaves the board as it was.
void GameView::OpenLevel(const std::shared_ptr<LevelData>& levelData) {
  if (!levelData) {
    Log::Warning("GameView cannot open a missing level", this);
    return;
  }
  // Has to come before the ways are drawn, since DrawPaths is given the colours chosen here.
  if (style.fixedColours)
    levelColorStore->SetLevelColorsTheme(style.fixedColours->first, style.fixedColours->second);
  else
    levelColorStore->GenerateLevelColor();
  if (IsAlreadyWinCurrentLevel) IsAlreadyWinCurrentLevel->SetValue(false);
  // Touches are accepted again from here on; a restart after a stuck stroke relies on this.
  _restarting = false;
  levelData->ResetUseHintTime();
  pathManager->ReleaseAllWays();
  _levelOnBoard = levelData;
  _model = StrokeModel(levelData, rules);
  // It points at a dot of the previous level and must not outlive it.
  _refusedUnderFinger = nullptr;
  // Also stops a hand replay that was waiting for the previous level's guide.
  ClearGuide();
  SetLineDrawPathColor(levelColorStore->ColorLineTouchUpdate());
  SetDisplayLineDrawPath(false);
  HideHandHintView();

  const int edgesCount = static_cast<int>(levelData->edges.size());
  for (LevelEdge& edge : levelData->edges) {
    const LevelVertices* from = FindVertex(edge.start);
    const LevelVertices* to = FindVertex(edge.end);
    if (!from || !to) continue;  // content error: the level reader guarantees both dots
    // One way per edge, in file order; WayOfEdge depends on the two lists staying in step.
    pathManager->DrawPaths(GameConst::LevelToBoard(*from), GameConst::LevelToBoard(*to), edge,
                           levelColorStore->colorDot(), levelColorStore->colorWayInActive(),
                           levelColorStore->colorWayActive(), edgesCount, style.openingFades);
  }
  pathManager->HideReleasedWays();

  const LevelGraph& graph = levelData->graph;
  // The lift is subtracted in level units, before the conversion to board units.
  cam->Setup({GameConst::LevelToBoard(graph.centerX), GameConst::LevelToBoard(graph.centerY - style.cameraLift)},
             {GameConst::LevelToBoard(static_cast<float>(graph.width)), GameConst::LevelToBoard(static_cast<float>(graph.height))});
  cam->AdjustIfLevelGraphError(levelData->GetId());
  RunTouchAnimDotsOpenLevel();
  onGeneratedLevel.Raise(levelData);
}

Vec2 GameView::TouchToBoardPoint(const Touch& finger) const {
  // The orthographic camera maps the screen onto the board plane whatever its distance.
  return entity().transform.InverseTransformPoint(cam->targetCamera.ScreenToWorld(finger.screenPosition));
}

// The way back from TouchToBoardPoint; BoardFocus uses it to place the dots on the screen.
Vec2 GameView::BoardPointToScreen(Vec2 boardPoint) const {
  return cam->targetCamera.WorldToScreen(entity().transform.TransformPoint(boardPoint));
}

void GameView::SetLinePoints(Vec2 from, Vec2 to) {
  lineDrawPath.from = from;
  lineDrawPath.to = to;
}

// An index outside the list gives nullptr, which callers take as nothing to show.
Way* GameView::WayOfEdge(int edge) const {
  // ways[i] shows edges[i] (the level reader guarantees every edge's dots).
  const auto& ways = pathManager->ways;
  return edge >= 0 && static_cast<size_t>(edge) < ways.size() ? ways[static_cast<size_t>(edge)] : nullptr;
}

void GameView::OnFingerDown(const Touch& finger) {
  if (!GeneratedLevel() || finger.overInterface || _restarting) return;
  if (_guide) {
    HideHandHintView();  // the player takes over; the guide stays on the lines
    ScheduleGuideReplay();
  }
  const Vec2 point = TouchToBoardPoint(finger);
  Present(StrokeTouch::Press, _model.Touch(StrokeTouch::Press, VerticesUserTouch(point)), point);
}

void GameView::OnFingerUpdate(const Touch& finger) {
  if (!GeneratedLevel() || finger.overInterface || _restarting) return;
  if (_guide) ScheduleGuideReplay();
  const Vec2 point = TouchToBoardPoint(finger);
  const LevelVertices* touched = VerticesUserTouch(point);
  // Leaving the refused dot arms the signal again. A finger resting on the dot raises it once over
  // many updates; sliding off and back raises it a second time.
  if (touched != _refusedUnderFinger) _refusedUnderFinger = nullptr;
  Present(StrokeTouch::Slide, _model.Touch(StrokeTouch::Slide, touched), point);
}

// Unlike the other two handlers this one does not skip a finger over the interface, so a stroke
// that ends there is still lifted in the model and the live line is settled.
void GameView::OnFingerUp(const Touch& finger) {
  if (!GeneratedLevel() || _restarting) return;
  if (_guide) ScheduleGuideReplay();
  const Vec2 point = TouchToBoardPoint(finger);
  Present(StrokeTouch::Lift, _model.Touch(StrokeTouch::Lift, VerticesUserTouch(point)), point);
}

void GameView::TouchDot(const std::string& dotId) {
  const LevelVertices* dot = FindVertex(dotId);
  if (!dot || _restarting) return;
  const LevelVertices* selected = _model.Selected();
  // A press on a dot other than the selected one counts as sliding to it, which lets a key press
  // draw a line. With nothing selected, or on the selected dot itself, it is a plain press.
  const StrokeTouch phase = selected && selected != dot ? StrokeTouch::Slide : StrokeTouch::Press;
  // Forgotten first, so that pressing the same refused dot again signals again.
  _refusedUnderFinger = nullptr;
  const Vec2 at = GameConst::LevelToBoard(*dot);
  Present(phase, _model.Touch(phase, dot), at);
  // Present may have shown the live line for a slide, but no finger is there to lead it.
  SetDisplayLineDrawPath(false);
}

// What each answer of the model shows, per phase of the touch.
void GameView::Present(StrokeTouch phase, const StrokeMove& move, Vec2 point) {
  const bool press = phase == StrokeTouch::Press, slide = phase == StrokeTouch::Slide;
  switch (move.outcome) {
    case StrokeOutcome::Ignored:
      if (phase == StrokeTouch::Lift && !IsWon()) SetDisplayLineDrawPath(false);
      return;
    case StrokeOutcome::Missed:
      // The live line follows a sliding finger, and also a press beside the dots while a stroke is
      // under way; a lift hides it.
      if (slide || (press && _model.StrokeUnderWay())) lineDrawPath.to = point;
      SetDisplayLineDrawPath(slide || (press && _model.StrokeUnderWay()));
      return;
    case StrokeOutcome::Selected:
      pathManager->RunTouchAnimAtDot(move.dot->id, false);
      onTouchDotEvent.Raise();
      lineDrawPath.from = GameConst::LevelToBoard(*move.dot);
      SetDisplayLineDrawPath(false);
      return;
    case StrokeOutcome::Drew:
      // ShowDrawn raises onWayConnectedEvent itself; the events below come on top of that.
      ShowDrawn(move);
      if (press)
        onWayConnectedEvent.Raise();  // a tap that draws announces the line twice
      else
        onTouchDotEvent.Raise();
      return;
    case StrokeOutcome::AtEnd:
      if (press) onTouchDotEvent.Raise();
      if (slide) lineDrawPath.to = GameConst::LevelToBoard(*move.dot);  // the live line snaps to its own dot
      SetDisplayLineDrawPath(slide);
      return;
    // A press signals the refusal each time, a slide only once per visit to the dot, and a lift
    // shows the direction guide if the arrow was the reason.
    case StrokeOutcome::Refused:
      if (press) {
        pathManager->RunTouchAnimAtDot(move.dot->id, false);
        onTouchDotEvent.Raise();
        SignalRefused(*move.dot);
        return;
      }
      if (slide) {
        if (move.dot != _refusedUnderFinger) SignalRefused(*move.dot);
        lineDrawPath.to = point;
        SetDisplayLineDrawPath(true);
        return;
      }
      SetDisplayLineDrawPath(false);
      if (move.refusal == StrokeRefusal::AgainstArrow) showDirectionGuideEvent.Raise();
      return;
    case StrokeOutcome::Released:
      if (move.refusal == StrokeRefusal::AgainstArrow) showDirectionGuideEvent.Raise();
      SetDisplayLineDrawPath(false);
      return;
    // Undo shows its own result, so there is nothing to do here.
    case StrokeOutcome::Undone:
      return;
  }
}

void GameView::SignalRefused(const LevelVertices& dot) {
  _refusedUnderFinger = &dot;
  onRefusedMoveEvent.Raise(dot);
}

// Shows a line the model has already drawn, whether it came from a touch, a hint or auto-play. The
// guide is refreshed from the model's history, so the model has to be changed before this is
// called.
void GameView::ShowDrawn(const StrokeMove& move) {
  if (Way* way = WayOfEdge(move.edge)) pathManager->SetDrawn(*way, true);
  RefreshGuide();
  // All dots go idle first, so that only the new end of the stroke is animated afterwards.
  pathManager->IdleAllDots();
  pathManager->RunConnectedAnimAtDot(move.dot->id);
  pathManager->RunTouchAnimAtDot(move.dot->id, true);
  const Vec2 at = GameConst::LevelToBoard(*move.dot);
  // Both ends on the new dot: the live line has no length until a finger pulls it on.
  SetLinePoints(at, at);
  onWayConnectedEvent.Raise();
  if (IsAlreadyWinCurrentLevel) IsAlreadyWinCurrentLevel->SetValue(move.won);
  if (move.won) {
    HideHandHintView();
    HandleWinCurrentLevel();
  } else if (move.stuck && rules.restartWhenStuck) {
    // A player without undo would be left with nothing to do: the level starts over instead.
    _restarting = true;
    SetDisplayLineDrawPath(false);
    HideHandHintView();
    onStrokeStuckEvent.Raise();
    // The flag set above keeps touches out during the delay; OpenLevel clears it.
    StartRoutine(IeRestartStuckLevel());
  }
}

Routine GameView::IeRestartStuckLevel() {
  co_await WaitSeconds(kStuckRestartDelay);
  // Local copies, because OpenLevel takes references and assigns these same members.
  const auto pack = _packOnBoard;
  const auto level = _levelOnBoard;
  OpenLevel(pack, level);
  HintAllStepCurrentLevel();
  onLevelRestartedEvent.Raise();
}

// Lets the hand walk the whole solution over an emptied board. It neither marks a hint step as
// used nor sets a guide.
void GameView::HintAllStepCurrentLevel() {
  clearAllStepDrewWays();
  if (!_levelOnBoard || _levelOnBoard->edges.empty()) return;
  if (ONESTROKE_BOUND(hintHandView))
    hintHandView->Hint(GetListVerticesCorrectHint(0, static_cast<int>(_levelOnBoard->edges.size()) - 1));
}

void GameView::Undo() {
  const StrokeMove move = _model.Undo();
  if (move.outcome != StrokeOutcome::Undone) return;
  if (Way* way = WayOfEdge(move.edge)) pathManager->SetDrawn(*way, false);
  // Runs after the model has stepped back, so a guide line that was undone is marked again, and a
  // guide whose preceding lines are undone is dropped.
  RefreshGuide();
  pathManager->IdleAllDots();
  // No dot is left to go on from, so there is nothing to animate and no start for the live line.
  if (!move.dot) return;
  pathManager->RunTouchAnimAtDot(move.dot->id, _model.AnyDrawn());
  const Vec2 at = GameConst::LevelToBoard(*move.dot);
  SetLinePoints(at, at);
}

// Empties the ways and the model together; clearing only one would leave lines on the board that
// the model does not know, or the reverse.
void GameView::clearAllStepDrewWays() {
  pathManager->SetAllWaysNotDraw();
  _model.Clear();
  ClearGuide();
  SetDisplayLineDrawPath(false);
  pathManager->IdleAllDots();
}

// Starts from an empty board, draws the steps already used and shows the next one by hand and
// guide. If step 0 is used and step 1 is not, the edges of step 0 are drawn and those of step 1
// become the guide.
void GameView::Hint() {
  if (!_levelOnBoard || IsWon()) return;
  LevelData& level = *_levelOnBoard;
  clearAllStepDrewWays();
  int step = 0;
  for (; step < kHintStepCount; ++step) {
    if (!level.isUsedHintTime(step)) break;
    const auto [first, last] = level.startEndOfHintTimeUse(step);
    DrawEdgesByHint(first, last);
  }
  if (step == kHintStepCount) return;  // every step was shown: the whole solution is drawn
  const auto [first, last] = level.startEndOfHintTimeUse(step);
  const std::vector<Vec2> path = GetListVerticesCorrectHint(first, last);
  // Marked now, so the next hint draws this step and moves on to the one after it.
  level.SetUsedHintTime(step);
  // A step whose range is empty or begins past the last edge gets no guide.
  if (first <= last && first < static_cast<int>(level.edges.size())) {
    // The third value is the number of lines drawn before the guide. With edges 0 to 2 drawn and a
    // step over edges 3 to 5 the guide is {3, 5, 3}.
    _guide = HintGuide{first, std::min(last, static_cast<int>(level.edges.size()) - 1), _model.LinesDrawn()};
    RefreshGuide();
  }
  if (ONESTROKE_BOUND(hintHandView)) hintHandView->Hint(path);
  ScheduleGuideReplay();
}

// Counts how many guide edges the player has drawn in order, right after the lines that were there
// when the guide began. Needs a guide to be set.
int GameView::GuideProgress() const {
  const std::vector<std::string> history = _model.History();
  const auto& edges = _levelOnBoard->edges;
  int done = 0;
  for (int i = _guide->first; i <= _guide->last; ++i, ++done) {
    // The history holds two dot ids per line, start then end, so line n sits at 2n and 2n + 1.
    // With base 3 and one guide edge done, the next is looked for at 8 and 9.
    const size_t at = 2 * static_cast<size_t>(_guide->base + done);
    const LevelEdge& e = edges[static_cast<size_t>(i)];
    if (at + 1 >= history.size() || history[at] != e.start || history[at + 1] != e.end) break;
  }
  return done;
}

void GameView::RefreshGuide() {
  if (!_guide) return;
  // Fewer lines than at the guide's start means the player undid past it, which ends the guide. So
  // does finishing it: for edges 3 to 5, three done gives 3 + 3 = 6, beyond 5.
  const int done = _model.LinesDrawn() < _guide->base ? -1 : GuideProgress();
  if (done < 0 || _guide->first + done > _guide->last) {
    ClearGuide();
    return;
  }
  // Edges done in order lose their mark and the rest keep it. A line drawn off the guide stops the
  // count, so the marks from there on stay.
  for (int i = _guide->first; i <= _guide->last; ++i)
    if (Way* way = WayOfEdge(i)) way->SetGuide(i >= _guide->first + done);
}

void GameView::ClearGuide() {
  if (!_guide) return;
  for (int i = _guide->first; i <= _guide->last; ++i)
    if (Way* way = WayOfEdge(i)) way->SetGuide(false);
  // Reset before the call below, which starts a new replay whenever a guide is still set.
  _guide.reset();
  ScheduleGuideReplay();  // stops it
}

std::vector<int> GameView::GuideEdges() const {
  std::vector<int> edges;
  if (_guide)
    for (int i = _guide->first; i <= _guide->last; ++i)
      if (const Way* way = WayOfEdge(i); way && way->IsGuide()) edges.push_back(i);
  return edges;
}

// Stops the running wait and starts a fresh one, so each touch puts the replay off by the full
// delay.
void GameView::ScheduleGuideReplay() {
  if (_replay) StopRoutine(_replay);
  _replay = _guide && hintHandView ? StartRoutine(IeReplayGuide()) : RoutineHandle{};
}

// A timed wait, so that a resting screen still wakes for the replay. One wait for the hand and one timed
// wait a turn: emscripten's clang 14 crashes splitting a routine that polls frame by frame in this loop.
Routine GameView::IeReplayGuide() {
  while (_guide) {
    co_await WaitUntil([this] { return !hintHandView->IsShown(); });
    co_await WaitSeconds(kGuideReplayDelay);
    ReplayGuideHand();
  }
  // The routine is ending by itself, so its handle is dropped and not stopped later.
  _replay = {};
}

void GameView::ReplayGuideHand() {
  // Asked again because the hand may have come up or the guide may have gone during the wait. The
  // hand starts at the first guide edge not yet drawn.
  if (_guide && !hintHandView->IsShown())
    hintHandView->Hint(GetListVerticesCorrectHint(_guide->first + GuideProgress(), _guide->last));
}

// The end index is cut to the last edge, and drawing stops as soon as the level is won. Each edge
// is drawn from its listed start, whatever dot the stroke was on.
void GameView::DrawEdgesByHint(int startEdgeIndex, int endEdeIndex) {
  const auto& edges = _levelOnBoard->edges;
  const int last = std::min(endEdeIndex, static_cast<int>(edges.size()) - 1);
  for (int i = startEdgeIndex; i <= last && !IsWon(); ++i) {
    const LevelEdge& edge = edges[static_cast<size_t>(i)];
    _model.Select(FindVertex(edge.start));
    const StrokeMove move = _model.DrawTo(FindVertex(edge.end));
    if (move.outcome == StrokeOutcome::Drew) ShowDrawn(move);
  }
}

std::vector<Vec2> GameView::GetListVerticesCorrectHint(int startEdgeIndex, int endEdeIndex) const {
  std::vector<Vec2> path;
  if (!_levelOnBoard) return path;
  const auto& edges = _levelOnBoard->edges;
  const int last = std::min(endEdeIndex, static_cast<int>(edges.size()) - 1);
  for (int i = startEdgeIndex; i <= last; ++i) {
    const LevelEdge& edge = edges[static_cast<size_t>(i)];
    // Only the first edge gives its start, as each later one begins where the previous ended: a-b,
    // b-c gives a, b, c. This holds only for a file order that is one stroke.
    if (i == startEdgeIndex)
      if (const LevelVertices* from = FindVertex(edge.start)) path.push_back(GameConst::LevelToBoard(*from));
    if (const LevelVertices* to = FindVertex(edge.end)) path.push_back(GameConst::LevelToBoard(*to));
  }
  return path;
}

// Two events mark a win: onLevelWonEvent at once with the level, and onWinLevelEvent either at
// once or, with the win sequence, after the board has been hidden.
void GameView::HandleWinCurrentLevel() {
  ClearGuide();
  SetDisplayLineDrawPath(false);
  pathManager->IdleAllDots();
  pathManager->RunConnectedAnimAllDots(listVertices());
  onLevelWonEvent.Raise(_levelOnBoard);
  if (style.winSequence)
    StartRoutine(IeWinSequence());
  else
    onWinLevelEvent.Raise();
}

Routine GameView::IeWinSequence() {
  co_await WaitSeconds(kWinHideDelay);
  pathManager->RunAnimHideLevel();
  co_await WaitSeconds(kWinAnnounceDelay);
  onWinLevelEvent.Raise();
  co_await WaitSeconds(kWinNextDelay);
  // Without a session there is no next level to open, and the sequence ends after its last wait.
  if (!ONESTROKE_BOUND(gameViewInstance)) co_return;
  if (gameViewInstance->isUserPlayingPackMode()) {
    gameViewInstance->NextLevelByGameWin();
  } else {
    // Back to pack mode before the pack level opens, so that opening is set up as a pack level.
    gameViewInstance->SetUserPlayingDailyChallengeMode(false);
    gameViewInstance->ReLoadLastLevelOfPackModeUserPlaying();
    onDoneLevelDailyChallengeModeEvent.Raise();
  }
}

void GameView::SetDisplayLineDrawPath(bool isDisplay) {
  if (lineDrawPath.shown != isDisplay) lineDrawPath.shown = isDisplay;
}

void GameView::SetLineDrawPathColor(Color color) {
  lineDrawPath.startColor = color;
  lineDrawPath.endColor = color;
}

void GameView::UpdateThemeLevelGameByChangeMode() {
  SetLineDrawPathColor(levelColorStore->ColorLineTouchUpdate());
  pathManager->UpdateColorAllWays(levelColorStore->colorDot(), levelColorStore->colorWayActive(),
                                  levelColorStore->colorWayInActive());
}

void GameView::RunTouchAnimDotsOpenLevel() {
  const auto ids = listVertices();
  // Without opening fades the dots only pulse; otherwise they get the connected and the opening
  // animation instead.
  if (!style.openingFades) {
    pathManager->RunTouchAnimAllDots(ids, true);  // the board opens with pulsing dots
    return;
  }
  pathManager->RunConnectedAnimAllDots(ids);
  pathManager->RunAnimAllDotsOpenLevel(ids);
}

std::vector<std::string> GameView::listVertices() const {
  std::vector<std::string> ids;
  if (_levelOnBoard)
    for (const auto& v : _levelOnBoard->vertices) ids.push_back(v.id);
  return ids;
}

// Begins at the first level of the current pack and needs a session, because the passes count on a
// win opening the next level.
void GameView::PlayGameAuto() {
  if (!gameViewInstance || !gameViewInstance->CurrentPack()) return;
  isPlayGameAUtoNow = true;
  gameViewInstance->OpenLevel(gameViewInstance->CurrentPack()->GetLevelData(0));
  StartRoutine(IePlayGameAuto());
}

Routine GameView::IePlayGameAuto() {
  for (int pass = 0; pass < kAutoPlayLevels;) {
    co_await WaitSeconds(kAutoPlayStepDelay);
    if (!_levelOnBoard || _levelOnBoard->edges.empty()) break;
    // Holding the level also keeps its edges alive for the loop below after the board has moved
    // on.
    const auto level = _levelOnBoard;  // the win of this pass opens the next level
    _model.Select(FindVertex(level->edges.front().start));
    co_await WaitSeconds(kAutoPlayStepDelay);
    for (const LevelEdge& edge : level->edges) {
      // The target is the edge's start, unless the stroke already stands there, in which case it
      // is the end. For a-b, b-c from a, the targets are b and then c.
      const LevelVertices* next = FindVertex(edge.start);
      if (next && next == _model.Selected()) next = FindVertex(edge.end);
      // Once another level is on the board the remaining turns only wait, so no edge of the old
      // level is drawn on the new one.
      if (_levelOnBoard == level) {
        const StrokeMove move = _model.DrawTo(next);
        if (move.outcome == StrokeOutcome::Drew) {
          ShowDrawn(move);
          onTouchDotEvent.Raise();
        }
      }
      co_await WaitSeconds(kAutoPlayStepDelay);
    }
    co_await WaitSeconds(0.3 * kAutoPlayStepDelay);
    ++pass;
  }
  // Reached after the last pass and also when the loop breaks off for want of a level with edges.
  isPlayGameAUtoNow = false;
}

void GameView::ShowToast(const std::string& message) {
  if (ONESTROKE_BOUND(_toastEvent)) _toastEvent->InvokeEventShowToast(message);
}

void GameView::HideHandHintView() {
  if (ONESTROKE_BOUND(hintHandView)) hintHandView->HideHandHintView();
}

}  // namespace onestroke
