// One dot view at an end of a way: an outer picture in the level's dot colour and an inner theme picture,
// each with an animation player driven by named states.
#pragma once

#include <string>

#include "puzzle/board/BoardGraphics.h"

namespace onestroke {

class ThemeDotStore;

class Dot {
 public:
  BoardPicture sprBgDot;          // outer picture, coloured with the dot colour
  BoardPicture sprCenterBgDot;    // inner picture: picture `indexDot` of the current theme
  AnimationRequest BgDotAnimator;
  AnimationRequest CenterDotAnimator;
  bool hasAnimations = true;      // false: the players have no states and requests are ignored
  const ThemeDotStore* _themeDotStore = nullptr;
  int _sprBgDotOrderLayer = 10;
  int sprCenterBgDotOrderLayer = 11;
  std::string currAnimBgDot;
  std::string currAnimCenterDot;
  Color colorDot = Color::White();
  int indexDot = 0;
  int appendOrderLayer = 0;       // rise in drawing order while a way at this dot is drawn

  void Setup(Color _colorDot, int _indexDot, Vec2 position, const std::string& _verticesID, int _deltaOrderAdd);
  void RefreshThemDotUI();
  void UpdateColorDot(Color _colorDot);
  void ResetOrderLayerDot();
  void IncreaseOrderLayerDot();
  void ChangeAnimBgDot(const std::string& animName);
  void ChangeAnimCenterDot(const std::string& animName);
  void IdleDot();
  void RunAnimDotConnected();
  void RunAnimDotTouch(bool isLoop);
  void RunAnimDotOpenLevel();
  void RunAnimDotHiding();
  const std::string& verticesID() const { return _verticesID; }
  Vec2 position() const { return sprBgDot.position; }

 private:
  std::string _verticesID;
};

}  // namespace onestroke
