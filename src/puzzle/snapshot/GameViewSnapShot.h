// The reduced board: a level's figure alone (every way drawn, its dots in the level's colour), with no
// interface, for pictures of levels (the level grid's thumbnails, the capture tools).
#pragma once

#include "platform/core/Math.h"
#include "puzzle/level/LevelData.h"
#include "widgets/pool/ObjPooler.h"
#include "widgets/pool/Pooler.h"

#include <memory>

namespace onestroke {

class LevelColorStore;
class LineRenderer;
class SpriteRenderer;

// One way of the reduced board: its two dots and the line between them.
class WaySnapShot : public ComponentOf<WaySnapShot, ObjPooler> {
 public:
  SpriteRenderer* startDot = nullptr;
  SpriteRenderer* endDot = nullptr;
  LineRenderer* lineRenderer = nullptr;

  void OnCloned(const CloneMap& map) override;
};

class GameViewSnapShot : public ComponentOf<GameViewSnapShot> {
 public:
  // The figure fills a box of this many world units across.
  static constexpr float kFigureWorldUnits = 8;
  static constexpr float kDotWorldUnits = 1.15f;
  static constexpr float kLineWorldUnits = 0.38f;
  // Half the height of a picture of the board in world units: the figure's box and half a dot around it.
  static constexpr float kHalfViewWorldUnits = kFigureWorldUnits / 2 + kDotWorldUnits * 0.6f;

  // A reduced board under `root` (its way template made and hidden), colouring from `colors`.
  static GameViewSnapShot* Build(Entity& root, LevelColorStore* colors);

  WaySnapShot* way = nullptr;  // the template, hidden
  LevelColorStore* levelColorStore = nullptr;
  bool isDarkMode = false;  // which palette the colours come from
  std::shared_ptr<LevelData> currentLevelData;

  // Lays out `levelData` with the colours of palette position `indexLevel`.
  void OpenLevel(int indexLevel, std::shared_ptr<LevelData> levelData);
  // World units of a level offset from the figure's centre: the figure fitted into the box.
  static float pixelToGameCoord(float levelUnits, const LevelGraph& graph);

  void OnEnable() override;

 private:
  Pooler _pooler;
};

}  // namespace onestroke
