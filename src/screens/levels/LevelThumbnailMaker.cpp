// Making and keeping level thumbnails.
#include "screens/levels/LevelThumbnailMaker.h"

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

Sprite LevelThumbnailMaker::Thumbnail(const std::shared_ptr<LevelData>& level) {
  if (!level || !cache || !camera) return {};
  const bool dark = isDarkMode && isDarkMode->Value();
  // Light and dark pictures are kept apart: level "a1" has the keys "a1/light" and "a1/dark".
  const std::string key = level->GetId() + (dark ? "/dark" : "/light");
  if (auto it = cache->sprites.find(key); it != cache->sprites.end()) return it->second;
  if (!_board) BuildBoard();
  // Set before the level is opened, so the drawing starts in the right mode.
  _board->isDarkMode = dark;
  // Each level keeps one hue, the same every time it is drawn.
  _board->OpenLevel(static_cast<int>(std::hash<std::string>{}(level->GetId()) % 1024), level);
  Image picture =
      camera->TakeObjectSnapshot(*_boardRoot, {}, GameViewSnapShot::kHalfViewWorldUnits, Color::Clear(), kSizePixels, kSizePixels);
  Sprite sprite = picture.width > 0 ? Sprite::FromImage(std::move(picture)) : Sprite();
  // An empty sprite is stored too, so a picture that failed is not tried again while the cache
  // lives.
  cache->sprites.emplace(key, sprite);
  return sprite;
}

}  // namespace onestroke
