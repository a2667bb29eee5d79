// Path manager: building the board, way lookup, drawn states, repeat badges, board-wide dot animations.
#include "puzzle/board/PathManager.h"

#include <algorithm>

#include "platform/core/Entity.h"

namespace onestroke {

namespace {
constexpr int kThemePictureDraws = 5;  // draws before a repeated picture is accepted
// The same key for both directions of a dot pair.
std::string PairKey(const std::string& a, const std::string& b) {
  // The smaller id goes first, so ("b", "a") and ("a", "b") both give "a\nb". The line break keeps
  // ids from running together: "1" with "12" and "11" with "2" would otherwise share the key
  // "112".
  return a < b ? a + '\n' + b : b + '\n' + a;
}
// Width factor of a drawn line by how many copies of its dot pair are already on the board.
float DrawnWidthFactor(size_t copiesBefore) {
  // Scales the way's drawn width only. With the default 0.14 board units, the first copy is drawn
  // at 0.14, the second at 0.098 and later ones at 0.063.
  if (copiesBefore == 0) return 1.0f;
  if (copiesBefore == 1) return 0.7f;
  return 0.45f;
}
}  // namespace

void PathManager::Awake() {
  if (way) way->entity().SetActive(false);
}

void PathManager::HideAllWays() {
  ReleaseAllWays();
  HideReleasedWays();
}

void PathManager::HideReleasedWays() { _pooler.HideReleased(); }

// The index has to go together with `ways`. Index() compares sizes only, so a new level with as
// many ways as the old one would otherwise keep answering with the old entries. The picture
// choices and their use counts are likewise cleared as a pair, so the next level picks afresh.
void PathManager::ReleaseAllWays() {
  _pooler.ReleaseAll();
  ways.clear();
  _index = {};
  DictRandomDotThemeIndex.clear();
  _themePictureUses.fill(0);
}

// Catches up lazily: with five ways indexed and a sixth appended, the next look-up adds just the
// sixth. Growth at the end and cuts are noticed by size, so a way put in place of another, or an
// edge whose dots change after indexing, needs an index reset.
const PathManager::WayIndex& PathManager::Index() const {
  if (_index.indexed > ways.size()) _index = {};  // `ways` was cut from outside
  for (; _index.indexed < ways.size(); ++_index.indexed) {
    Way* w = ways[_index.indexed];
    _index.byPair[PairKey(w->edge.start, w->edge.end)].push_back(w);
    _index.byDot[w->edge.start].push_back(w);
    // A way from a dot to itself is listed once, or board-wide animations would reach it twice.
    if (w->edge.end != w->edge.start) _index.byDot[w->edge.end].push_back(w);
  }
  return _index;
}

// The reference points into the index, or to a shared empty list for an unknown dot, so use it
// before `ways` changes again.
const std::vector<Way*>& PathManager::WaysAtDot(const std::string& idVert) const {
  static const std::vector<Way*> none;
  const auto& byDot = Index().byDot;
  const auto it = byDot.find(idVert);
  return it == byDot.end() ? none : it->second;
}

void PathManager::DrawPaths(Vec2 startPos, Vec2 endPos, LevelEdge& edge, Color colorDot, Color colorWayInActive,
                            Color colorWayActive, int edgesCount, bool isRunAnimLoadNewLevel) {
  Way* w = _pooler.GetObj(way, &entity());
  // Counted before the new way joins `ways`, so the first copy gets 0 and full width. A one-way
  // copy running in the opposite direction is not counted.
  const size_t copiesBefore = wayListOf2Vertices(edge.start, edge.end).size();
  // Written into the caller's edge, and before Setup, which copies the edge and passes the two
  // indexes on to the dot views.
  edge.startDotThemeIndex = dotThemeIndex(edge.start);
  edge.endDotThemeIndex = dotThemeIndex(edge.end);
  w->Setup(startPos, endPos, edge, colorDot, colorWayInActive, colorWayActive, DrawnWidthFactor(copiesBefore),
           edgesCount);
  // Copies drawn the other way round would put their badge elsewhere on the line: one badge place per pair,
  // so the copies' badges lie on one another and read as one.
  const auto& byPair = Index().byPair;
  // On a line from (0, 0) to (10, 0) the first badge sits at x = 4.5. A copy drawn from the other
  // end would put its own at 5.5 and is moved back to 4.5.
  if (const auto pair = byPair.find(PairKey(edge.start, edge.end)); pair != byPair.end() && !pair->second.empty())
    w->PlaceBadge(pair->second.front()->RepeatWayTF.position);
  if (isRunAnimLoadNewLevel) w->RunAnimationLoadNewLevel();
  ways.push_back(w);
}

// The first request for a dot fixes its picture, so the ways that meet there show the same one
// until the ways are released.
int PathManager::dotThemeIndex(const std::string& vert) {
  if (auto it = DictRandomDotThemeIndex.find(vert); it != DictRandomDotThemeIndex.end()) return it->second;
  // The use counts follow the dictionary unless it was changed from outside: then count again.
  int counted = 0;
  for (int uses : _themePictureUses) counted += uses;
  if (counted != static_cast<int>(DictRandomDotThemeIndex.size())) {
    _themePictureUses.fill(0);
    for (const auto& [dot, picture] : DictRandomDotThemeIndex)
      if (picture >= 0 && picture < kThemePictureCount) ++_themePictureUses[static_cast<size_t>(picture)];
  }
  std::uniform_int_distribution<int> pick(0, kThemePictureCount - 1);
  auto used = [this](int index) { return _themePictureUses[static_cast<size_t>(index)] > 0; };
  int index = pick(_random);
  // The pick above is the first of the five draws, so at most four more follow. The limit also
  // ends the loop when the board has more dots than pictures and a repeat cannot be avoided.
  for (int draw = 1; draw < kThemePictureDraws && used(index); ++draw) index = pick(_random);
  DictRandomDotThemeIndex[vert] = index;
  ++_themePictureUses[static_cast<size_t>(index)];
  return index;
}

// The pair key ignores direction, so IsThisWay filters the result: with a one-way a to b and a
// two-way a to b, asking for (b, a) finds only the second. Equal ids give an empty list.
std::vector<Way*> PathManager::wayListOf2Vertices(const std::string& idVertStart, const std::string& idVertEnd) const {
  std::vector<Way*> found;
  if (idVertStart == idVertEnd) return found;
  const auto& byPair = Index().byPair;
  const auto it = byPair.find(PairKey(idVertStart, idVertEnd));
  if (it == byPair.end()) return found;
  for (Way* w : it->second)
    if (w->IsThisWay(idVertStart, idVertEnd)) found.push_back(w);
  return found;
}

// The state changes first because the badge count reads it. Going through here rather than
// Way::SetDrawn keeps the other copies' badges right.
void PathManager::SetDrawn(Way& wayF, bool drawn) {
  wayF.SetDrawn(drawn);
  UpdateCountRepeatWayNotDraw(wayF);
}

int PathManager::countSameWaysNotYetDraw(const Way& _way) const {
  const auto same = wayListOf2Vertices(_way.edge.start, _way.edge.end);
  return static_cast<int>(std::count_if(same.begin(), same.end(), [](const Way* w) { return !w->IsDrawn(); }));
}

// The copies share one badge place, so they must show the same number. With three copies and one
// drawn, they show 2.
void PathManager::UpdateCountRepeatWayNotDraw(const Way& wayF) {
  const int notDrawn = countSameWaysNotYetDraw(wayF);
  for (Way* w : wayListOf2Vertices(wayF.edge.start, wayF.edge.end))
    if (w->edge.repeat > 1) w->UpdateRepeatWayCount(notDrawn);
}

// Counts taken while later copies are still drawn are provisional. Three drawn two-way copies go
// through 1, 2 and 3, and the last pass leaves the right number.
void PathManager::SetAllWaysNotDraw() {
  for (Way* w : ways) {
    w->SetDrawn(false);
    UpdateCountRepeatWayNotDraw(*w);
  }
}

bool PathManager::AnyWayDrawn() const {
  return std::any_of(ways.begin(), ways.end(), [](const Way* w) { return w->IsDrawn(); });
}

// True for a board without ways, where AnyWayDrawn is false.
bool PathManager::AllWaysDrawn() const {
  return std::all_of(ways.begin(), ways.end(), [](const Way* w) { return w->IsDrawn(); });
}

Dot* PathManager::DotViewOf(Way& w, const std::string& idVert) {
  if (w.startDot.verticesID() == idVert) return &w.startDot;
  if (w.endDot.verticesID() == idVert) return &w.endDot;
  return nullptr;
}

// Each way has its own two dot views, so several can lie on one dot. One-shot animations play on
// the last way's view alone, while the looping touch runs on the whole stack.
Dot* PathManager::LastDotViewOf(const std::string& idVert) const {
  const std::vector<Way*>& atDot = WaysAtDot(idVert);
  return atDot.empty() ? nullptr : DotViewOf(*atDot.back(), idVert);
}

void PathManager::RunTouchAnimAtDot(const std::string& idVert, bool isLoop) {
  if (!isLoop) {
    if (Dot* dot = LastDotViewOf(idVert)) dot->RunAnimDotTouch(false);
    return;
  }
  for (Way* w : WaysAtDot(idVert))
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

// Takes the drawn colour before the undrawn one, the reverse of DrawPaths. Both are plain colours,
// so a swap would still compile.
void PathManager::UpdateColorAllWays(Color _colorDot, Color _wayColorActive, Color _wayColorInActive) {
  for (Way* w : ways) w->UpdateColorThemeWay(_colorDot, _wayColorActive, _wayColorInActive);
}

// Only starts the fade-outs. The ways stay in `ways` until they are released.
void PathManager::RunAnimHideLevel() {
  for (Way* w : ways) w->RunAnimationHideLevel();
}

}  // namespace onestroke
