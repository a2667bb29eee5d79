// Pictures of levels for the game's makers: a thumbnail of each level of a pack, and the launcher-icon
// images (the icon level in each colour of a list, on white and on black). The reduced board is
// photographed offscreen by the platform's snapshot camera.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/scene/SnapshotCamera.h"
#include "progress/saved/ValuePorts.h"
#include "puzzle/colors/PaletteLoader.h"
#include "puzzle/level/LevelData.h"

namespace onestroke {

class GameViewSnapShot;

class SnapSortCameraAllLevels {
 public:
  SnapSortCameraAllLevels(Engine& engine, ISnapshotCamera& camera, const Palettes& palettes);
  ~SnapSortCameraAllLevels();

  int sizeSnapshotImage = 512;        // pixels, square
  std::filesystem::path outputFolder;  // pack folders are made under it

  // Lays out `level` with the colours of palette position `colorIndex` (light palette).
  void OpenLevel(int colorIndex, std::shared_ptr<LevelData> level);
  // Dots and lines of the laid-out level in one colour (the launcher icons).
  void PaintFigure(Color color);
  // Photographs the board into outputFolder/`packName`/"img_vc<indexLevel>.png" against `background`;
  // the error text, empty when the file was written.
  std::string TakeObjectLevelSnapSot(const std::string& packName, int indexLevel, Color background);

  // The file a snapshot of level `indexLevel` of `packName` goes to.
  std::filesystem::path SnapshotFile(const std::string& packName, int indexLevel) const;

 private:
  ISnapshotCamera& _camera;
  MemoryValue<bool> _dark;
  MemoryValue<Color> _dot, _wayInActive;
  std::unique_ptr<LevelColorStore> _colors;
  std::unique_ptr<Entity> _root;
  GameViewSnapShot* _board = nullptr;
};

// Launcher-icon sizes: the Android launcher densities and the store's picture.
struct IconDensity {
  const char* folder;
  int sizePixels;
};
inline constexpr IconDensity kIconDensities[] = {{"mipmap-mdpi", 48},    {"mipmap-hdpi", 72},
                                                 {"mipmap-xhdpi", 96},   {"mipmap-xxhdpi", 144},
                                                 {"mipmap-xxxhdpi", 192}, {"store", 512}};
// The desktop's icon sizes (the hicolor theme's NxN/apps folders).
inline constexpr int kHicolorIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

}  // namespace onestroke
