/*
 * Lays a level out on a reduced board, optionally repaints it in one colour, then photographs the
 * board's entity tree and saves the picture as a PNG. One board is built in the constructor and
 * serves every level, so a snapshot shows whatever was opened and painted last.
 */
#include "devtools/capture/LevelSnapshots.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/SpriteRenderer.h"
#include "puzzle/snapshot/GameViewSnapShot.h"

namespace onestroke {

SnapSortCameraAllLevels::SnapSortCameraAllLevels(Engine& engine, ISnapshotCamera& camera, const Palettes& palettes)
    : _camera(camera) {
  _colors = std::make_unique<LevelColorStore>(_dark, _dot, _wayInActive);
  _colors->SetPalettes(palettes.light, palettes.dark);
  // The colour store comes first because the board is built with a pointer to it. Members are
  // destroyed in reverse order, so the board's entity goes before the store.
  _root = std::make_unique<Entity>("SnapshotBoard", &engine);
  _board = GameViewSnapShot::Build(*_root, _colors.get());
}

SnapSortCameraAllLevels::~SnapSortCameraAllLevels() = default;

void SnapSortCameraAllLevels::OpenLevel(int colorIndex, std::shared_ptr<LevelData> level) {
  _board->OpenLevel(colorIndex, std::move(level));
}

void SnapSortCameraAllLevels::PaintFigure(Color color) {
  // Reaches only the ways on the board at this moment, so call it after OpenLevel.
  for (WaySnapShot* snap : _root->GetComponentsInChildren<WaySnapShot>()) {
    snap->startDot->color = snap->endDot->color = color;
    snap->lineRenderer->SetColor(color);
  }
}

std::filesystem::path SnapSortCameraAllLevels::SnapshotFile(const std::string& packName, int indexLevel) const {
  return outputFolder / packName / fmt::format("img_vc{}.png", indexLevel);
}

std::string SnapSortCameraAllLevels::TakeObjectLevelSnapSot(const std::string& packName, int indexLevel,
                                                            Color background) {
  Log::Info(fmt::format("TakeObjectLevelSnapSot1: {} | {} | {}", packName, indexLevel, sizeSnapshotImage));
  const Image picture = _camera.TakeObjectSnapshot(*_root, {}, GameViewSnapShot::kHalfViewWorldUnits, background,
                                                   sizeSnapshotImage, sizeSnapshotImage);
  // A zero width means no picture was taken, so nothing is written.
  if (picture.width == 0) return "no offscreen renderer";
  return _camera.SavePng(picture, SnapshotFile(packName, indexLevel));
}

}  // namespace onestroke
