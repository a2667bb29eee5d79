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

namespace {
constexpr float kCameraCentreLift = 50.f;  // level units: the figure sits a little above the middle
}  // namespace

void GameView::RequiredBindings(BindingCheck& check) const {
  check(pathManager, "pathManager");
  check(cam, "cam");
  check(gameViewInstance, "gameViewInstance");
  check(levelColorStore, "levelColorStore");
  check(levelScoreStore, "levelScoreStore");
  check(IsAlreadyWinCurrentLevel, "IsAlreadyWinCurrentLevel");
}

void GameView::OnEnable() {
  gameViewInstance->Instance = this;
  SetLinePoints({}, {});
  HideHandHintView();
}

void GameView::OnDisable() {
  if (gameViewInstance->Instance == this) gameViewInstance->Instance = nullptr;
}

const std::shared_ptr<LevelDataObject>& GameView::CurrentPack() const {
  static const std::shared_ptr<LevelDataObject> none;
  return ONESTROKE_BOUND(gameViewInstance) ? gameViewInstance->CurrentPack() : none;
}

const std::shared_ptr<LevelData>& GameView::CurrentLevelData() const {
  static const std::shared_ptr<LevelData> none;
  return ONESTROKE_BOUND(gameViewInstance) ? gameViewInstance->CurrentLevelData() : none;
}

bool GameView::isUserPlayingPackMode() const {
  return !ONESTROKE_BOUND(gameViewInstance) || gameViewInstance->isUserPlayingPackMode();
}

bool GameView::AnyWayDrawn() const { return pathManager->AnyWayDrawn(); }

bool GameView::IsWon() const { return ONESTROKE_BOUND(IsAlreadyWinCurrentLevel) && IsAlreadyWinCurrentLevel->Value(); }

void GameView::OpenLevel(const std::shared_ptr<LevelDataObject>& pack, const std::shared_ptr<LevelData>& levelData) {
  if (pack && levelData && ONESTROKE_BOUND(levelScoreStore))
    levelScoreStore->SetLevelIsPlaying(pack->GetId(), levelData->GetId());
  OpenLevel(levelData);
}

void GameView::OpenLevel(const std::shared_ptr<LevelData>& levelData) {
  if (!levelData) {
    Log::Warning("GameView cannot open a missing level", this);
    return;
  }
  levelColorStore->GenerateLevelColor();
  startEndVertsDrew.clear();
  IsAlreadyWinCurrentLevel->SetValue(false);
  levelData->ResetUseHintTime();
  pathManager->HideAllWays();
  _levelOnBoard = levelData;
  _refusedUnderFinger = nullptr;
  SetLineDrawPathColor(levelColorStore->ColorLineTouchUpdate());
  verticesSelected = nullptr;
  SetDisplayLineDrawPath(false);
  HideHandHintView();

  const int edgesCount = static_cast<int>(levelData->edges.size());
  for (LevelEdge& edge : levelData->edges) {
    const LevelVertices* from = FindVertex(edge.start);
    const LevelVertices* to = FindVertex(edge.end);
    if (!from || !to) continue;  // content error: the level reader guarantees both dots
    pathManager->DrawPaths(GameConst::LevelToBoard(*from), GameConst::LevelToBoard(*to), edge,
                           levelColorStore->colorDot(), levelColorStore->colorWayInActive(),
                           levelColorStore->colorWayActive(), edgesCount, true);
  }

  const LevelGraph& graph = levelData->graph;
  cam->Setup({GameConst::LevelToBoard(graph.centerX), GameConst::LevelToBoard(graph.centerY - kCameraCentreLift)},
             {GameConst::LevelToBoard(static_cast<float>(graph.width)), GameConst::LevelToBoard(static_cast<float>(graph.height))});
  cam->AdjustIfLevelGraphError(levelData->GetId());
  RunTouchAnimDotsOpenLevel();
  onGeneratedLevel.Raise(levelData);
}

const LevelVertices* GameView::FindVertex(const std::string& id) const {
  return _levelOnBoard ? _levelOnBoard->FindVertex(id) : nullptr;
}

bool GameView::TouchInVerticles(const LevelVertices& vertices, Vec2 touchPosition) {
  return Vec2::Distance(GameConst::LevelToBoard(vertices), touchPosition) <= kTouchReach;
}

const LevelVertices* GameView::VerticesUserTouch(Vec2 touchPosition) const {
  if (!_levelOnBoard) return nullptr;
  for (const LevelVertices& v : _levelOnBoard->vertices)
    if (TouchInVerticles(v, touchPosition)) return &v;
  return nullptr;
}

Vec2 GameView::TouchToBoardPoint(const Touch& finger) const {
  // The orthographic camera maps the screen onto the board plane whatever its distance.
  return entity().transform.InverseTransformPoint(cam->targetCamera.ScreenToWorld(finger.screenPosition));
}

bool GameView::StrokeUnderWay() const { return verticesSelected && pathManager->AnyWayDrawn(); }

void GameView::SetLinePoints(Vec2 from, Vec2 to) {
  lineDrawPath.from = from;
  lineDrawPath.to = to;
}

void GameView::OnFingerDown(const Touch& finger) {
  if (!GeneratedLevel() || finger.overInterface || IsWon()) return;
  const Vec2 point = TouchToBoardPoint(finger);
  const LevelVertices* touched = VerticesUserTouch(point);
  const bool stroke = StrokeUnderWay();
  if (touched && stroke) {
    Way* w = pathManager->GetWayOf2Vertices(verticesSelected->id, touched->id, false);
    if (w && !w->IsDrawn()) {
      DrawWayTo2TouchVertices(*w, *touched);
      onWayConnectedEvent.Raise();
      return;
    }
    if (w || touched != verticesSelected) pathManager->RunTouchAnimAtDot(touched->id, false);
    onTouchDotEvent.Raise();
    if (touched != verticesSelected) {
      _refusedUnderFinger = touched;
      onRefusedMoveEvent.Raise(*touched);
    }
    return;
  }
  if (touched) {
    verticesSelected = touched;
    pathManager->RunTouchAnimAtDot(touched->id, false);
    onTouchDotEvent.Raise();
    lineDrawPath.from = GameConst::LevelToBoard(*touched);
    SetDisplayLineDrawPath(false);
    return;
  }
  if (stroke) {
    lineDrawPath.to = point;
    SetDisplayLineDrawPath(true);
    return;
  }
  SetDisplayLineDrawPath(false);
}

void GameView::OnFingerUpdate(const Touch& finger) {
  if (!GeneratedLevel() || finger.overInterface || IsWon() || !verticesSelected) return;
  const Vec2 point = TouchToBoardPoint(finger);
  const LevelVertices* touched = VerticesUserTouch(point);
  if (touched != _refusedUnderFinger) _refusedUnderFinger = nullptr;
  if (touched) {
    Way* w = pathManager->GetWayOf2Vertices(verticesSelected->id, touched->id, false);
    if (w && !w->IsDrawn()) {
      DrawWayTo2TouchVertices(*w, *touched);
      onTouchDotEvent.Raise();
      return;
    }
    if (touched != verticesSelected && touched != _refusedUnderFinger) {
      _refusedUnderFinger = touched;
      onRefusedMoveEvent.Raise(*touched);
    }
    if (!w) {
      SetDisplayLineDrawPath(true);
      lineDrawPath.to = touched == verticesSelected ? GameConst::LevelToBoard(*verticesSelected) : point;
      return;
    }
  }
  SetDisplayLineDrawPath(true);
  lineDrawPath.to = point;
}

void GameView::OnFingerUp(const Touch& finger) {
  if (!GeneratedLevel() || IsWon()) return;
  if (!verticesSelected) {
    SetDisplayLineDrawPath(false);
    return;
  }
  const LevelVertices* touched = VerticesUserTouch(TouchToBoardPoint(finger));
  if (!pathManager->AnyWayDrawn()) {
    if (touched && IsDrawWrongDirectionByIdVerts(verticesSelected->id, touched->id))
      showDirectionGuideEvent.Raise();
    verticesSelected = nullptr;
    SetDisplayLineDrawPath(false);
    return;
  }
  if (!touched) {
    SetDisplayLineDrawPath(false);
    return;
  }
  Way* w = pathManager->GetWayOf2Vertices(verticesSelected->id, touched->id, false);
  if (w && !w->IsDrawn()) {
    DrawWayTo2TouchVertices(*w, *touched);
    onTouchDotEvent.Raise();
    return;
  }
  SetDisplayLineDrawPath(false);
  if (!w && IsDrawWrongDirectionByIdVerts(verticesSelected->id, touched->id)) showDirectionGuideEvent.Raise();
}

void GameView::DrawWayTo2TouchVertices(Way& way, const LevelVertices& nextVert) {
  if (way.IsDrawn()) return;
  startEndVertsDrew.push_back(verticesSelected ? verticesSelected->id : nextVert.id);
  startEndVertsDrew.push_back(nextVert.id);
  pathManager->SetDrawn(way, true);
  verticesSelected = &nextVert;
  pathManager->IdleAllDots();
  pathManager->RunConnectedAnimAtDot(nextVert.id);
  pathManager->RunTouchAnimAtDot(nextVert.id, true);
  const Vec2 at = GameConst::LevelToBoard(nextVert);
  SetLinePoints(at, at);
  onWayConnectedEvent.Raise();
  const bool won = pathManager->AllWaysDrawn();
  IsAlreadyWinCurrentLevel->SetValue(won);
  if (won) {
    HideHandHintView();
    HandleWinCurrentLevel();
  }
}

void GameView::Undo() {
  if (!isCanUndoStepDrew()) return;
  const std::string start = startEndVertsDrew[startEndVertsDrew.size() - 2];
  const std::string end = startEndVertsDrew.back();
  Way* w = pathManager->GetWayOf2Vertices(start, end, true);
  if (!w) return;
  pathManager->SetDrawn(*w, false);
  verticesSelected = FindVertex(start);
  pathManager->IdleAllDots();
  pathManager->RunTouchAnimAtDot(start, pathManager->AnyWayDrawn());
  if (verticesSelected) {
    const Vec2 at = GameConst::LevelToBoard(*verticesSelected);
    SetLinePoints(at, at);
  }
  startEndVertsDrew.resize(startEndVertsDrew.size() - 2);
}

void GameView::clearAllStepDrewWays() {
  pathManager->SetAllWaysNotDraw();
  verticesSelected = nullptr;
  SetDisplayLineDrawPath(false);
  pathManager->IdleAllDots();
  startEndVertsDrew.clear();
}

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
  level.SetUsedHintTime(step);
  if (ONESTROKE_BOUND(hintHandView)) hintHandView->Hint(path);
}

void GameView::DrawEdgesByHint(int startEdgeIndex, int endEdeIndex) {
  const auto& edges = _levelOnBoard->edges;
  const int last = std::min(endEdeIndex, static_cast<int>(edges.size()) - 1);
  for (int i = startEdgeIndex; i <= last && !IsWon(); ++i) {
    const LevelEdge& edge = edges[static_cast<size_t>(i)];
    Way* w = pathManager->GetWayOf2Vertices(edge.start, edge.end, false);
    const LevelVertices* to = FindVertex(edge.end);
    if (!w || !to) continue;
    verticesSelected = FindVertex(edge.start);
    DrawWayTo2TouchVertices(*w, *to);
  }
}

std::vector<Vec2> GameView::GetListVerticesCorrectHint(int startEdgeIndex, int endEdeIndex) const {
  std::vector<Vec2> path;
  if (!_levelOnBoard) return path;
  const auto& edges = _levelOnBoard->edges;
  const int last = std::min(endEdeIndex, static_cast<int>(edges.size()) - 1);
  for (int i = startEdgeIndex; i <= last; ++i) {
    const LevelEdge& edge = edges[static_cast<size_t>(i)];
    if (i == startEdgeIndex)
      if (const LevelVertices* from = FindVertex(edge.start)) path.push_back(GameConst::LevelToBoard(*from));
    if (const LevelVertices* to = FindVertex(edge.end)) path.push_back(GameConst::LevelToBoard(*to));
  }
  return path;
}

void GameView::HandleWinCurrentLevel() {
  SetDisplayLineDrawPath(false);
  pathManager->IdleAllDots();
  pathManager->RunConnectedAnimAllDots(listVertices());
  if (isUserPlayingPackMode()) {
    const std::string packId = CurrentPack() ? CurrentPack()->GetId() : _levelOnBoard->packIdOfLevel;
    levelScoreStore->SetLevelScore(_levelOnBoard->GetId(), packId, 1);
  } else {
    levelScoreStore->SetIsDailyChallengePassed(gameViewInstance->dayChallenge(), true);
    if (gameViewInstance->isTodayChallengePassed() && ONESTROKE_BOUND(IsAlreadyWinTodayChallenge))
      IsAlreadyWinTodayChallenge->SetValue(true);
  }
  StartRoutine(IeWinSequence());
}

Routine GameView::IeWinSequence() {
  co_await WaitSeconds(kWinHideDelay);
  pathManager->RunAnimHideLevel();
  co_await WaitSeconds(kWinAnnounceDelay);
  onWinLevelEvent.Raise();
  co_await WaitSeconds(kWinNextDelay);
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

bool GameView::IsDrawWrongDirectionByIdVerts(const std::string& verStart, const std::string& verEnd) const {
  if (!_levelOnBoard) return false;
  return std::any_of(_levelOnBoard->edges.begin(), _levelOnBoard->edges.end(), [&](const LevelEdge& e) {
    return e.isLock && e.start == verEnd && e.end == verStart;
  });
}

bool GameView::IsDrawWrongDirectionEdge(const LevelVertices* verStart, const LevelVertices* verEnd) const {
  return verStart && verEnd && IsDrawWrongDirectionByIdVerts(verStart->id, verEnd->id);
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
  pathManager->RunConnectedAnimAllDots(ids);
  pathManager->RunAnimAllDotsOpenLevel(ids);
}

std::vector<std::string> GameView::listVertices() const {
  std::vector<std::string> ids;
  if (_levelOnBoard)
    for (const auto& v : _levelOnBoard->vertices) ids.push_back(v.id);
  return ids;
}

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
    const auto level = _levelOnBoard;  // the win of this pass opens the next level
    verticesSelected = FindVertex(level->edges.front().start);
    co_await WaitSeconds(kAutoPlayStepDelay);
    for (const LevelEdge& edge : level->edges) {
      const LevelVertices* next = FindVertex(edge.start);
      if (next && next == verticesSelected) next = FindVertex(edge.end);
      if (verticesSelected && next && _levelOnBoard == level) {
        Way* w = pathManager->GetWayOf2Vertices(verticesSelected->id, next->id, false);
        if (w && !w->IsDrawn()) {
          DrawWayTo2TouchVertices(*w, *next);
          onTouchDotEvent.Raise();
        }
      }
      co_await WaitSeconds(kAutoPlayStepDelay);
    }
    co_await WaitSeconds(0.3 * kAutoPlayStepDelay);
    ++pass;
  }
  isPlayGameAUtoNow = false;
}

void GameView::ShowToast(const std::string& message) {
  if (ONESTROKE_BOUND(_toastEvent)) _toastEvent->InvokeEventShowToast(message);
}

void GameView::HideHandHintView() {
  if (ONESTROKE_BOUND(hintHandView)) hintHandView->HideHandHintView();
}

}  // namespace onestroke
