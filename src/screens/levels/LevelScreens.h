// The level-selection view, built on the standard popup view.
#pragma once

#include "screens/levels/PopupSelectLevel.h"
#include "screens/popups/PopupLook.h"

namespace onestroke {

// What the level selection reads; all of it outlives the popup.
struct LevelSelectBindings {
  GameViewInstance* session = nullptr;
  ILevelScores* scores = nullptr;
  const IValueRef<bool>* isDarkMode = nullptr;
  ILevelThumbnails* thumbnails = nullptr;
  PopupSelectLevelInstance* instance = nullptr;
};

PopupSelectLevel* BuildLevelSelect(Entity& layer, const PopupKit& kit, const LevelSelectBindings& b);

}  // namespace onestroke
