// The board of the level being played: one way per level edge, in edge order, taken from a pool of
// clones of the way template; way lookup between two dots, drawn states with repeat badges kept in step,
// and the board-wide dot animations and colour updates.
#pragma once

#include <array>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "puzzle/board/Way.h"
#include "widgets/pool/Pooler.h"

namespace onestroke {

class Entity;

class PathManager : public ComponentOf<PathManager> {
 public:
  static constexpr int kThemePictureCount = 14;

  Way* way = nullptr;  // the template every way is cloned from; hidden when the manager wakes
  std::vector<Way*> ways;  // the ways of the current level, in the order of its edges
  std::map<std::string, int> DictRandomDotThemeIndex;

  void Awake() override;

  void HideAllWays();
  // Opening a level: release every way, draw the new ones (released ways are reused as they stand),
  // then hide the released ways left over.
  void ReleaseAllWays();
  void HideReleasedWays();
  void DrawPaths(Vec2 startPos, Vec2 endPos, LevelEdge& edge, Color colorDot, Color colorWayInActive,
                 Color colorWayActive, int edgesCount, bool isRunAnimLoadNewLevel);
  int dotThemeIndex(const std::string& vert);
  std::vector<Way*> wayListOf2Vertices(const std::string& idVertStart, const std::string& idVertEnd) const;
  void SetDrawn(Way& wayF, bool drawn);
  int countSameWaysNotYetDraw(const Way& _way) const;
  void UpdateCountRepeatWayNotDraw(const Way& wayF);
  void SetAllWaysNotDraw();
  bool AnyWayDrawn() const;
  bool AllWaysDrawn() const;
  bool NoWayDrawn() const { return !AnyWayDrawn(); }
  void RunTouchAnimAtDot(const std::string& idVert, bool isLoop);
  void RunTouchAnimAllDots(const std::vector<std::string>& idVerts, bool isLoop);
  void RunConnectedAnimAtDot(const std::string& idVert);
  void RunConnectedAnimAllDots(const std::vector<std::string>& idVerts);
  void RunAnimDotOpenLevel(const std::string& idVert);
  void RunAnimAllDotsOpenLevel(const std::vector<std::string>& idVerts);
  void IdleAllDots();
  void RefreshThemeAllDots();
  void UpdateColorAllWays(Color _colorDot, Color _wayColorActive, Color _wayColorInActive);
  void RunAnimHideLevel();

  // Theme picture choices are random; tests and tools may seed them.
  void SeedRandom(unsigned seed) { _random.seed(seed); }

 private:
  // The dot view with this id on `w` (start view first), or nullptr.
  static Dot* DotViewOf(Way& w, const std::string& idVert);
  Dot* LastDotViewOf(const std::string& idVert) const;
  // Look-ups by dot id, so that building and playing a board cost the same per way at any size.
  struct WayIndex {
    size_t indexed = 0;                                           // how many of `ways` are in the maps
    std::unordered_map<std::string, std::vector<Way*>> byPair;   // unordered dot pair -> its ways, in order
    std::unordered_map<std::string, std::vector<Way*>> byDot;    // dot -> the ways that end at it, in order
  };
  const WayIndex& Index() const;  // brought up to date with `ways` first
  const std::vector<Way*>& WaysAtDot(const std::string& idVert) const;

  mutable WayIndex _index;
  // How many dots use each theme picture (the values of DictRandomDotThemeIndex), kept with it.
  std::array<int, kThemePictureCount> _themePictureUses{};
  Pooler _pooler;
  std::mt19937 _random{std::random_device{}()};
};

}  // namespace onestroke
