// Making and keeping level thumbnails.
#include "screens/levels/LevelThumbnailMaker.h"

#include <algorithm>
#include <functional>

#include "platform/core/Entity.h"
#include "puzzle/level/LevelData.h"
#include "puzzle/snapshot/GameViewSnapShot.h"

namespace onestroke {

// Draws a level on a private board, photographs it and keeps the sprite. The cache is looked up
// first, and the board is built only when a picture is really needed, then reused for later
// levels. A copy shares the camera, cache and palettes but starts with no board, since the board
// is owned by its maker.
LevelThumbnailMaker::LevelThumbnailMaker(const LevelThumbnailMaker& other)
    : ComponentOf<LevelThumbnailMaker>(other),
      camera(other.camera),
      cache(other.cache),
      palettes(other.palettes),
      isDarkMode(other.isDarkMode) {}

void LevelThumbnailMaker::BuildBoard() {
  _colors = std::make_unique<LevelColorStore>(_dark, _dot, _wayInActive);
  // The lists are copied once, when the board is first built.
  if (palettes) {
    _colors->colorDots = palettes->colorDots;
    _colors->_colorWayInActive = palettes->_colorWayInActive;
    _colors->colorDotsDark = palettes->colorDotsDark;
    _colors->_colorWayInActiveDark = palettes->_colorWayInActiveDark;
  }
  _boardRoot = std::make_unique<Entity>("ThumbnailBoard", entity().engine());
  _board = GameViewSnapShot::Build(*_boardRoot, _colors.get());
}

Sprite LevelThumbnailMaker::Thumbnail(const std::shared_ptr<LevelData>& level, int sizePixels) {
  if (!level || !cache || !camera) return {};
  const bool dark = isDarkMode && isDarkMode->Value();
  const int size = std::clamp(sizePixels, kMinSizePixels, kMaxSizePixels);
  const std::string key = level->GetId() + (dark ? "/dark/" : "/light/") + std::to_string(size);
  if (const Sprite* kept = cache->Find(key)) return *kept;
  if (!_board) BuildBoard();
  _board->isDarkMode = dark;
  // Each level keeps one hue, the same every time it is drawn.
  _board->OpenLevel(static_cast<int>(std::hash<std::string>{}(level->GetId()) % 1024), level);
  Image picture =
      camera->TakeObjectSnapshot(*_boardRoot, {}, GameViewSnapShot::kHalfViewWorldUnits, Color::Clear(), size, size);
  Sprite sprite = picture.width > 0 ? Sprite::FromImage(std::move(picture)) : Sprite();
  cache->Add(key, sprite);
  return sprite;
}

const Sprite* LevelThumbnailCache::Find(const std::string& key) {
  const auto it = _sprites.find(key);
  if (it == _sprites.end()) return nullptr;
  _byAge.splice(_byAge.begin(), _byAge, it->second.age);
  return &it->second.sprite;
}

size_t LevelThumbnailCache::BytesOf(const Sprite& sprite) {
  return sprite.image ? 2 * sprite.image->pixels.size() : 0;
}

void LevelThumbnailCache::Add(const std::string& key, Sprite sprite) {
  if (_sprites.count(key)) return;
  _byAge.push_front(key);
  _bytes += BytesOf(sprite);
  _sprites.emplace(key, Entry{std::move(sprite), _byAge.begin()});
  // A tile on screen keeps its own reference: dropping the entry only lets the picture go with it.
  while (_bytes > kBudgetBytes && _sprites.size() > 1) {
    const auto oldest = _sprites.find(_byAge.back());
    _bytes -= BytesOf(oldest->second.sprite);
    _sprites.erase(oldest);
    _byAge.pop_back();
  }
}

void LevelThumbnailCache::Clear() {
  _sprites.clear();
  _byAge.clear();
  _bytes = 0;
}

}  // namespace onestroke
