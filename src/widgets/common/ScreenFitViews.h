// Views that fit the layout to the screen: a rectangle covering the safe area, the coloured strip above
// it, the canvas scaling for wide screens, and a spinning loading indicator with a time-out.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

namespace ui {
class Image;
class CanvasScaler;
}  // namespace ui

// On a full-screen rectangle: keeps its anchors on the screen's safe area.
class SafeAreaView : public ComponentOf<SafeAreaView> {
 public:
  Vec2 _lastSafeSize;

  void OnEnable() override { Refresh(); }
  void Update(float /*dt*/) override { Refresh(); }
  void Refresh();
};

// The strip above the safe area, coloured with a fixed colour or a saved one.
class ViewTopSafeArea : public ComponentOf<ViewTopSafeArea> {
 public:
  ui::Image* imgTopBar = nullptr;
  Color color = Color::White();
  IValueRef<Color>* colorChange = nullptr;  // overrides `color` when set

  void RequiredBindings(BindingCheck& check) const override { check(imgTopBar, "imgTopBar"); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void RefreshUI();
  void OnCloned(const CloneMap& map) override;

 private:
  Subscription _colorChanged;
};

// Sets the canvas scaler's rules by shape, which it applies to the shape the canvas is drawn at, at
// start and at every change: a phone's portrait screen keeps the scaler's own blend, a wide portrait
// screen (a tablet) follows the height, and a window wider than tall fits the landscape design size (the
// controls stand in columns beside the board, so the height sets the scale; a narrow one, the width).
class ResponsiveHandleCanvas : public ComponentOf<ResponsiveHandleCanvas> {
 public:
  static constexpr Vec2 kLandscapeReference{1920, 1080};  // canvas units

  ui::CanvasScaler* _canvasScaler = nullptr;

  static bool isIpadTablet();
  void Awake() override;
  void OnCloned(const CloneMap& map) override;
};

// On the indicator's own view: spins while shown and hides itself after `timeOut` seconds.
class LoadingView : public ComponentOf<LoadingView> {
 public:
  Entity* rectComponent = nullptr;  // the spinner
  float rotateSpeed = 200;          // degrees per second
  float timeOut = 7;                // seconds
  IValueRef<bool>* isLoadingViewNow = nullptr;
  Event<> LoadingEventShow;
  Event<> LoadingEventHide;
  bool isLoadingStatus = false;
  float timeLoading = 0;

  void SetLoading(bool isLoading);
  // Shows or hides the indicator as the saved flag says.
  void RefreshLoadingView();
  void Update(float dt) override;
  void OnCloned(const CloneMap& map) override { rectComponent = map.Remap(rectComponent); }
};

}  // namespace onestroke
