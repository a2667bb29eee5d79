// Making and keeping level thumbnails.
#include "screens/levels/LevelThumbnailMaker.h"

#include <functional>

#include "platform/core/Entity.h"
#include "platform/scene/LineRenderer.h"
#include "puzzle/level/LevelData.h"
#include "puzzle/snapshot/GameViewSnapShot.h"
#include "widgets/common/InterfaceParts.h"

namespace onestroke {

namespace {

constexpr float kDotWorldUnits = 1.15f;
constexpr float kLineWorldUnits = 0.38f;
// Half the picture's height in world units: the figure's box and half a dot around it.
constexpr float kHalfViewWorldUnits = GameViewSnapShot::kFigureWorldUnits / 2 + kDotWorldUnits * 0.6f;

SpriteRenderer* Dot(Entity& parent, const char* name) {
  auto* dot = parent.CreateChild(name)->AddComponent<SpriteRenderer>();
  dot->sprite = RoundedPicture(96, 96, 48);
  dot->size = {kDotWorldUnits, kDotWorldUnits};
  dot->sortingOrder = 1;
  return dot;
}

}  // namespace

LevelThumbnailMaker::LevelThumbnailMaker(const LevelThumbnailMaker& other)
    : ComponentOf<LevelThumbnailMaker>(other),
      camera(other.camera),
      cache(other.cache),
      palettes(other.palettes),
      isDarkMode(other.isDarkMode) {}

void LevelThumbnailMaker::BuildBoard() {
  _colors = std::make_unique<LevelColorStore>(_dark, _dot, _wayInActive);
  if (palettes) {
    _colors->colorDots = palettes->colorDots;
    _colors->_colorWayInActive = palettes->_colorWayInActive;
    _colors->colorDotsDark = palettes->colorDotsDark;
    _colors->_colorWayInActiveDark = palettes->_colorWayInActiveDark;
  }
  _boardRoot = std::make_unique<Entity>("ThumbnailBoard", entity().engine());
  Entity* wayEntity = _boardRoot->CreateChild("WayTemplate");
  auto* way = wayEntity->AddComponent<WaySnapShot>();
  way->lineRenderer = wayEntity->AddComponent<LineRenderer>();
  way->lineRenderer->width = kLineWorldUnits;
  way->startDot = Dot(*wayEntity, "StartDot");
  way->endDot = Dot(*wayEntity, "EndDot");
  wayEntity->SetActive(false);
  _board = _boardRoot->AddComponent<GameViewSnapShot>();
  _board->way = way;
  _board->levelColorStore = _colors.get();
}

Sprite LevelThumbnailMaker::Thumbnail(const std::shared_ptr<LevelData>& level) {
  if (!level || !cache || !camera) return {};
  const bool dark = isDarkMode && isDarkMode->Value();
  const std::string key = level->GetId() + (dark ? "/dark" : "/light");
  if (auto it = cache->sprites.find(key); it != cache->sprites.end()) return it->second;
  if (!_board) BuildBoard();
  _board->isDarkMode = dark;
  // Each level keeps one hue, the same every time it is drawn.
  _board->OpenLevel(static_cast<int>(std::hash<std::string>{}(level->GetId()) % 1024), level);
  Image picture =
      camera->TakeObjectSnapshot(*_boardRoot, {}, kHalfViewWorldUnits, Color::Clear(), kSizePixels, kSizePixels);
  Sprite sprite = picture.width > 0 ? Sprite::FromImage(std::move(picture)) : Sprite();
  cache->sprites.emplace(key, sprite);
  return sprite;
}

}  // namespace onestroke
