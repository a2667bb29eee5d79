// Dot view: colours, theme picture, drawing orders and animation states.
#include "puzzle/board/Dot.h"

#include "puzzle/board/GameConst.h"
#include "puzzle/colors/ThemeDotStore.h"

namespace onestroke {

// Keeps a dot's two pictures and two animation players in step with its colour, picture index and
// requested states. Setup stores its inputs first because the reset and refresh steps read them.
// Animation calls pass through Request, whose counter lets the painter notice a repeated state.
void Dot::Setup(Color _colorDot, int _indexDot, Vec2 position, const std::string& _verticesID_, int _deltaOrderAdd) {
  colorDot = _colorDot;
  indexDot = _indexDot;
  _verticesID = _verticesID_;
  appendOrderLayer = _deltaOrderAdd;
  sprBgDot.position = position;
  sprCenterBgDot.position = position;
  ResetOrderLayerDot();
  RefreshThemDotUI();
  IdleDot();
}

void Dot::RefreshThemDotUI() {
  sprBgDot.color = colorDot;
  sprCenterBgDot.image = indexDot;
  // A missing theme store counts as the plain theme, where the inner picture takes the dot colour;
  // otherwise white leaves the picture untinted.
  const bool plainTheme = !_themeDotStore || _themeDotStore->isBgThemeDefault();
  sprCenterBgDot.color = plainTheme ? colorDot : Color::White();
}

void Dot::UpdateColorDot(Color _colorDot) {
  colorDot = _colorDot;
  RefreshThemDotUI();
}

void Dot::ResetOrderLayerDot() {
  sprBgDot.order = _sprBgDotOrderLayer;
  sprCenterBgDot.order = sprCenterBgDotOrderLayer;
}

void Dot::IncreaseOrderLayerDot() {
  // Starts from the base order, not the current one, so repeated calls do not add up: base 10 with
  // a rise of 5 stays at 15.
  sprBgDot.order = _sprBgDotOrderLayer + appendOrderLayer;
  sprCenterBgDot.order = sprCenterBgDotOrderLayer + appendOrderLayer;
}

namespace {
// Replaces the pending request of `current` by `animName` on `player`.
void Request(AnimationRequest& player, std::string& current, const std::string& animName) {
  current = animName;
  player.state = animName;
  ++player.requests;
}
}  // namespace

void Dot::ChangeAnimBgDot(const std::string& animName) {
  // Returning here also leaves the current state name unchanged.
  if (!hasAnimations) return;
  Request(BgDotAnimator, currAnimBgDot, animName);
}

void Dot::ChangeAnimCenterDot(const std::string& animName) {
  if (!hasAnimations) return;
  // The hiding state fades the picture; leaving it restores the colours.
  if (currAnimCenterDot == GameConst::AnimDotHiding) RefreshThemDotUI();
  // Must follow the hiding check, which needs the name of the state being left; Request overwrites
  // it.
  Request(CenterDotAnimator, currAnimCenterDot, animName);
}

void Dot::IdleDot() {
  ChangeAnimBgDot(GameConst::AnimIdle);
  ChangeAnimCenterDot(GameConst::AnimIdle);
}

void Dot::RunAnimDotConnected() { ChangeAnimBgDot(GameConst::AnimConnect); }

void Dot::RunAnimDotTouch(bool isLoop) { ChangeAnimCenterDot(isLoop ? GameConst::AnimTouchLoop : GameConst::AnimTouch); }

void Dot::RunAnimDotOpenLevel() { ChangeAnimCenterDot(GameConst::AnimDotOpenLevel); }

void Dot::RunAnimDotHiding() {
  ChangeAnimBgDot(GameConst::AnimDotHiding);
  ChangeAnimCenterDot(GameConst::AnimDotHiding);
}

}  // namespace onestroke
