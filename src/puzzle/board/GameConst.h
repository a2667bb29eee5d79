// Constants the board shares: the dot animation state names and the one conversion from level units
// (the level file's coordinates) to board units.
#pragma once

#include "platform/core/Math.h"
#include "puzzle/level/LevelData.h"

namespace onestroke::GameConst {

inline constexpr const char* AnimIdle = "idle";
inline constexpr const char* AnimConnect = "connected";
inline constexpr const char* AnimTouch = "touch";
inline constexpr const char* AnimTouchLoop = "touchLoop";
inline constexpr const char* AnimTouchHeld = "touchHeld";  // touchLoop's still stand-in under reduced motion
inline constexpr const char* AnimDotOpenLevel = "openLevel";
inline constexpr const char* AnimDotHiding = "hiding";

// Level units per board unit: a level dot (x, y) sits at (x / 130, y / 130) on the board.
inline constexpr float kLevelUnitsPerBoardUnit = 130.f;

// A level length or coordinate in board units.
constexpr float LevelToBoard(float levelUnits) { return levelUnits / kLevelUnitsPerBoardUnit; }
inline Vec2 LevelToBoard(Vec2 levelPoint) { return {LevelToBoard(levelPoint.x), LevelToBoard(levelPoint.y)}; }
// The board position of a level dot.
inline Vec2 LevelToBoard(const LevelVertices& dot) {
  return {LevelToBoard(static_cast<float>(dot.x)), LevelToBoard(static_cast<float>(dot.y))};
}

}  // namespace onestroke::GameConst
