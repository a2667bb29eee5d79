// Path manager: building the board, way lookup, drawn states, repeat badges, board-wide dot animations.
#include "puzzle/board/PathManager.h"

#include <algorithm>

#include "platform/core/Entity.h"

namespace onestroke {

namespace {
constexpr int kThemePictureDraws = 5;  // draws before a repeated picture is accepted
// Width factor of a drawn line by how many copies of its dot pair are already on the board.
float DrawnWidthFactor(size_t copiesBefore) {
  if (copiesBefore == 0) return 1.0f;
  if (copiesBefore == 1) return 0.7f;
  return 0.45f;
}
}  // namespace

void PathManager::Awake() {
  if (way) way->entity().SetActive(false);
}

void PathManager::HideAllWays() {
  _pooler.InActiveAll();
  ways.clear();
  DictRandomDotThemeIndex.clear();
}

void PathManager::DrawPaths(Vec2 startPos, Vec2 endPos, LevelEdge& edge, Color colorDot, Color colorWayInActive,
                            Color colorWayActive, int edgesCount, bool isRunAnimLoadNewLevel) {
  Way* w = _pooler.GetObj(way, &entity());
  const size_t copiesBefore = wayListOf2Vertices(edge.start, edge.end).size();
  edge.startDotThemeIndex = dotThemeIndex(edge.start);
  edge.endDotThemeIndex = dotThemeIndex(edge.end);
  w->Setup(startPos, endPos, edge, colorDot, colorWayInActive, colorWayActive, DrawnWidthFactor(copiesBefore),
           edgesCount);
  if (isRunAnimLoadNewLevel) w->RunAnimationLoadNewLevel();
  ways.push_back(w);
}

int PathManager::dotThemeIndex(const std::string& vert) {
  if (auto it = DictRandomDotThemeIndex.find(vert); it != DictRandomDotThemeIndex.end()) return it->second;
  std::uniform_int_distribution<int> pick(0, kThemePictureCount - 1);
  auto used = [this](int index) {
    return std::any_of(DictRandomDotThemeIndex.begin(), DictRandomDotThemeIndex.end(),
                       [index](const auto& entry) { return entry.second == index; });
  };
  int index = pick(_random);
  for (int draw = 1; draw < kThemePictureDraws && used(index); ++draw) index = pick(_random);
  DictRandomDotThemeIndex[vert] = index;
  return index;
}

std::vector<Way*> PathManager::wayListOf2Vertices(const std::string& idVertStart, const std::string& idVertEnd) const {
  std::vector<Way*> found;
  if (idVertStart == idVertEnd) return found;
  for (Way* w : ways)
    if (w->IsThisWay(idVertStart, idVertEnd)) found.push_back(w);
  return found;
}

Way* PathManager::GetWayOf2Vertices(const std::string& idVertStart, const std::string& idVertEnd,
                                    bool isPriorityDrawnFirst) const {
  const std::vector<Way*> matching = wayListOf2Vertices(idVertStart, idVertEnd);
  if (matching.empty()) return nullptr;
  for (auto it = matching.rbegin(); it != matching.rend(); ++it)
    if ((*it)->IsDrawed() == isPriorityDrawnFirst) return *it;
  return matching.back();
}

void PathManager::SetIsDrawStatusWay(Way& wayF, bool isDrawed) {
  wayF.SetIsDrawStatusWay(isDrawed);
  UpdateCountRepeatWayNotDraw(wayF);
}

int PathManager::countSameWaysNotYetDraw(const Way& _way) const {
  const auto same = wayListOf2Vertices(_way.edge.start, _way.edge.end);
  return static_cast<int>(std::count_if(same.begin(), same.end(), [](const Way* w) { return !w->IsDrawed(); }));
}

void PathManager::UpdateCountRepeatWayNotDraw(const Way& wayF) {
  const int notDrawn = countSameWaysNotYetDraw(wayF);
  for (Way* w : wayListOf2Vertices(wayF.edge.start, wayF.edge.end))
    if (w->edge.repeat > 1) w->UpdateRepeatWayCount(notDrawn);
}

void PathManager::SetAllWaysNotDraw() {
  for (Way* w : ways) {
    w->SetIsDrawStatusWay(false);
    UpdateCountRepeatWayNotDraw(*w);
  }
}

bool PathManager::IsAtLeastOneWayIsDrawed() const {
  return std::any_of(ways.begin(), ways.end(), [](const Way* w) { return w->IsDrawed(); });
}

bool PathManager::AllWayIsDrawed() const {
  return std::all_of(ways.begin(), ways.end(), [](const Way* w) { return w->IsDrawed(); });
}

Dot* PathManager::DotViewOf(Way& w, const std::string& idVert) {
  if (w.startDot.verticesID() == idVert) return &w.startDot;
  if (w.endDot.verticesID() == idVert) return &w.endDot;
  return nullptr;
}

Dot* PathManager::LastDotViewOf(const std::string& idVert) const {
  for (auto it = ways.rbegin(); it != ways.rend(); ++it)
    if (Dot* dot = DotViewOf(**it, idVert)) return dot;
  return nullptr;
}

void PathManager::RunTouchAnimAtDot(const std::string& idVert, bool isLoop) {
  if (!isLoop) {
    if (Dot* dot = LastDotViewOf(idVert)) dot->RunAnimDotTouch(false);
    return;
  }
  for (Way* w : ways)
    if (Dot* dot = DotViewOf(*w, idVert)) dot->RunAnimDotTouch(true);
}

void PathManager::RunTouchAnimAllDots(const std::vector<std::string>& idVerts, bool isLoop) {
  for (const auto& id : idVerts) RunTouchAnimAtDot(id, isLoop);
}

void PathManager::RunConnectedAnimAtDot(const std::string& idVert) {
  if (Dot* dot = LastDotViewOf(idVert)) dot->RunAnimDotConnected();
}

void PathManager::RunConnectedAnimAllDots(const std::vector<std::string>& idVerts) {
  for (const auto& id : idVerts) RunConnectedAnimAtDot(id);
}

void PathManager::RunAnimDotOpenLevel(const std::string& idVert) {
  if (Dot* dot = LastDotViewOf(idVert)) dot->RunAnimDotOpenLevel();
}

void PathManager::RunAnimAllDotsOpenLevel(const std::vector<std::string>& idVerts) {
  for (const auto& id : idVerts) RunAnimDotOpenLevel(id);
}

void PathManager::IdleAllDots() {
  for (Way* w : ways) w->IdleDots();
}

void PathManager::RefreshThemeAllDots() {
  for (Way* w : ways) w->RefreshThemeDots();
}

void PathManager::UpdateColorAllWays(Color _colorDot, Color _wayColorActive, Color _wayColorInActive) {
  for (Way* w : ways) w->UpdateColorThemeWay(_colorDot, _wayColorActive, _wayColorInActive);
}

void PathManager::RunAnimHideLevel() {
  for (Way* w : ways) w->RunAnimationHideLevel();
}

}  // namespace onestroke
