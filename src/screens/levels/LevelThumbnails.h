// Where level tiles get the pictures of won levels from.
#pragma once

#include <memory>

#include "platform/scene/SpriteRenderer.h"

namespace onestroke {

class LevelData;

class ILevelThumbnails {
 public:
  virtual ~ILevelThumbnails() = default;
  // The level's figure on a transparent square `sizePixels` wide, drawn at that size (no stretched copy
  // on screen); empty when it cannot be drawn.
  virtual Sprite Thumbnail(const std::shared_ptr<LevelData>& level, int sizePixels) = 0;
};

}  // namespace onestroke
