// Level thumbnails made on demand: the reduced board photographed by the game's offscreen renderer,
// small, and kept for the whole run so a grid of won levels opens quickly the next time.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/scene/SnapshotCamera.h"
#include "progress/saved/ValuePorts.h"
#include "puzzle/colors/LevelColorStore.h"
#include "screens/levels/LevelThumbnails.h"

namespace onestroke {

class GameViewSnapShot;

// The pictures made this run, by level id and mode; outlives the scenes.
struct LevelThumbnailCache {
  std::unordered_map<std::string, Sprite> sprites;
};

class LevelThumbnailMaker : public ComponentOf<LevelThumbnailMaker>, public ILevelThumbnails {
 public:
  static constexpr int kSizePixels = 192;

  std::shared_ptr<ISnapshotCamera> camera;
  LevelThumbnailCache* cache = nullptr;
  const LevelColorStore* palettes = nullptr;  // the game's level colours (only their lists are read)
  const IValueRef<bool>* isDarkMode = nullptr;

  LevelThumbnailMaker() = default;
  LevelThumbnailMaker(const LevelThumbnailMaker& other);  // a copy makes its own board

  Sprite Thumbnail(const std::shared_ptr<LevelData>& level) override;

 private:
  void BuildBoard();

  // The reduced board lives under its own root, outside every scene, so no camera of the game draws it;
  // it has its own colour store, so making pictures never changes the board's colours.
  MemoryValue<bool> _dark;
  MemoryValue<Color> _dot, _wayInActive;
  std::unique_ptr<LevelColorStore> _colors;
  std::unique_ptr<Entity> _boardRoot;
  GameViewSnapShot* _board = nullptr;
};

}  // namespace onestroke
