// Constants the board shares: the dot animation state names and the level-to-board unit conversion.
#pragma once

namespace onestroke::GameConst {

inline constexpr const char* AnimIdle = "idle";
inline constexpr const char* AnimConnect = "connected";
inline constexpr const char* AnimTouch = "touch";
inline constexpr const char* AnimTouchLoop = "touchLoop";
inline constexpr const char* AnimDotOpenLevel = "openLevel";
inline constexpr const char* AnimDotHiding = "hiding";

// Level units (the level file's coordinates) per board world unit.
inline constexpr float kLevelUnitsPerWorldUnit = 130.f;

// A level length or coordinate in board world units.
constexpr float pixelLevelToWordGame(float pixel) { return pixel / kLevelUnitsPerWorldUnit; }

}  // namespace onestroke::GameConst
