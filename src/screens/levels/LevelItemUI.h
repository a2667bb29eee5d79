// One tile of the level grid: the thumbnail of a won level over its number, or the number of an unwon
// one with the pulsing ring on the level being played (in a pack never played, its first level).
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "progress/saved/ValuePorts.h"
#include "puzzle/session/GameViewInstance.h"
#include "widgets/pool/ObjPooler.h"

namespace onestroke {

namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

class ILevelScores;
class ILevelThumbnails;
class PausePlayLevelItem;

using OpenLevelEvent = Event<const PackPtr&, const LevelPtr&>;

class LevelItemUI : public ComponentOf<LevelItemUI, ObjPooler> {
 public:
  ui::RectTransform* _rectTF = nullptr;
  ui::Image* imgLvel = nullptr;
  ui::Text* tvLevel = nullptr;
  ui::Text* tvNumberPassed = nullptr;  // under a won level's figure
  Entity* passedViews = nullptr;
  Entity* normalViews = nullptr;
  PausePlayLevelItem* pausePlayLevelItem = nullptr;
  Color inActiveColor, activeColor, inActiveColorDark, activeColorDark;
  const IValueRef<bool>* isDarkMode = nullptr;
  std::string txtLevelPrefix;  // text name of the word before the number
  ILevelThumbnails* thumbnails = nullptr;

  LevelInfo level;
  PackPtr pack;
  ILevelScores* levelScoreStore = nullptr;
  OpenLevelEvent* actionOpenLevel = nullptr;

  ui::RectTransform* RectTF() const { return _rectTF; }
  Color ActiveColor() const;
  Color InactiveColor() const;

  void UpdateUI(PackPtr tilePack, LevelInfo tileLevel, ILevelScores* scores);
  void SetActionLevelCallBack(OpenLevelEvent* actionOpen) { actionOpenLevel = actionOpen; }
  void OnClickLevel();
  void RefreshUI();
  // What the tile shows now: passed (thumbnail) and whether the ring runs.
  bool IsPassed() const;
  bool IsPlayingMarked() const;

  void RequiredBindings(BindingCheck& check) const override;
  // The side of the square the figure is shown in, in pixels of the canvas's target (a popup's grow-in
  // scale left out); 0 before the tile has a size. The square is nudged to a whole number of pixels, so
  // a figure made at that size is drawn as it is, never resampled.
  int FitThumbnailPixels();

  void OnEnable() override;  // the tile's button opens the level
  // A light/dark switch while the grid shows recolours the tile; a new tile size remakes the figure.
  void LateUpdate(float dt) override;
  void OnDisable() override;  // a hidden tile lets its figure go (the thumbnail cache may keep it)
  void OnCloned(const CloneMap& map) override;

 private:
  void ShowThumbnail();
  bool _playing = false;
  bool _darkShown = false;  // the mode the tile was last drawn in
  int _thumbnailPixels = 0;  // the size the figure shown was made at
  Subscription _clicked;
};

}  // namespace onestroke
