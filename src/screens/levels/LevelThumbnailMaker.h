// Level thumbnails made on demand: the reduced board photographed by the game's offscreen renderer,
// small, and the recent ones kept so a grid of won levels opens quickly the next time.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/scene/SnapshotCamera.h"
#include "progress/saved/ValuePorts.h"
#include "puzzle/colors/LevelColorStore.h"
#include "screens/levels/LevelThumbnails.h"

namespace onestroke {

class GameViewSnapShot;

// The pictures made this run, by level id, mode and size, the least recently asked dropped beyond a
// budget (about two screens of tiles); outlives the scenes. A picture is counted twice: once for its
// pixels, once for the texture the renderer draws it from, which lives as long as the picture.
class LevelThumbnailCache {
 public:
  static constexpr size_t kBudgetBytes = 8u << 20;

  // The picture kept for `key` (now the most recently asked), or none.
  const Sprite* Find(const std::string& key);
  void Add(const std::string& key, Sprite sprite);
  void Clear();
  size_t Bytes() const { return _bytes; }
  size_t Count() const { return _sprites.size(); }

 private:
  static size_t BytesOf(const Sprite& sprite);
  struct Entry {
    Sprite sprite;
    std::list<std::string>::iterator age;
  };
  std::unordered_map<std::string, Entry> _sprites;
  std::list<std::string> _byAge;  // most recently asked first
  size_t _bytes = 0;
};

class LevelThumbnailMaker : public ComponentOf<LevelThumbnailMaker>, public ILevelThumbnails {
 public:
  // Sizes asked for are kept within these bounds.
  static constexpr int kMinSizePixels = 16, kMaxSizePixels = 1024;

  std::shared_ptr<ISnapshotCamera> camera;
  LevelThumbnailCache* cache = nullptr;
  const LevelColorStore* palettes = nullptr;  // the game's level colours (only their lists are read)
  const IValueRef<bool>* isDarkMode = nullptr;

  LevelThumbnailMaker() = default;
  LevelThumbnailMaker(const LevelThumbnailMaker& other);  // a copy makes its own board

  Sprite Thumbnail(const std::shared_ptr<LevelData>& level, int sizePixels) override;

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
