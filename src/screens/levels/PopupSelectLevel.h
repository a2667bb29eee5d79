// Level selection: every level of one pack as a tile, three a row, in a lazy grid; a tap opens that level.
#pragma once

#include "screens/levels/LevelItemUI.h"
#include "screens/list/LazyLoadView.h"
#include "screens/popups/Popup.h"
#include "screens/popups/PopupInstance.h"

namespace onestroke {

namespace ui {
class ScrollRect;
class Text;
}  // namespace ui

class PopupSelectLevel;

class PopupSelectLevelInstance : public PopupInstance<PopupSelectLevel> {
 public:
  void OpenCurrentPack();
  void OpenPack(const PackPtr& pack);
};

class PopupSelectLevel : public ComponentOf<PopupSelectLevel, Popup> {
 public:
  static constexpr int COUNT_GRID = 3;

  PopupSelectLevelInstance* popupSelectLevelInstance = nullptr;
  GameViewInstance* gameViewInstance = nullptr;
  ui::Text* txtTitle = nullptr;
  ILevelScores* _levelScoreStore = nullptr;
  LevelItemUI* _levelItem = nullptr;  // the tile template, hidden
  ui::ScrollRect* scrollRect = nullptr;
  LazyLoadView* lazyLoadView = nullptr;  // materialises the tiles that show
  VerticalGridViewConfig grid;           // cells fitted to the window's width at each fill
  OpenLevelEvent actionOpenLevel;

  void Open() override;  // hides the tile template; OpenCurrentPack or OpenPack fills the grid
  void OpenCurrentPack();
  void OpenPack(const PackPtr& pack);
  const PackPtr& pack() const;
  void ShowListLevel();

  // The scroll position for the level being played at `index` of `count` (1 top, 0 bottom).
  static float ScrollPositionFor(int index, int count);
  // `position` moved up to the nearest row's top edge: the top row shows whole under the header, the row
  // above it not at all; unmoved where that would leave the tile at `playingIndex` (-1: none) below.
  float RowAlignedPosition(float position, int playingIndex) const;

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;
  // A window that changed shape (a turned phone, a resized window) gets its grid fitted again.
  void LateUpdate(float dt) override;
  void OnDestroy() override;

 private:
  void FitGridToWindow();
  Vec2 _fittedWindow;  // the window's size the grid was last fitted to
};

}  // namespace onestroke
