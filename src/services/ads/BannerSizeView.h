// Keeps the game's layout clear of the banner: a canvas band of the banner's height (BannerSizeViewUI)
// and a world marker at the top edge of the banner as an orthographic camera sees it (BannerSizeView).
// Both poll until the banner has a height, since the network knows it only once the banner has loaded.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"
#include "puzzle/camera/IBoardRoom.h"
#include "services/ads/IAdsManager.h"

namespace onestroke {

class BannerSizeViewUI : public ComponentOf<BannerSizeViewUI>, public ui::IRectDimensionsHandler {
 public:
  IAdsManager* adsManager = nullptr;
  ui::RectTransform* bannerRect = nullptr;  // the band; its anchors are set by the scene
  Event<> onAdShowing;
  Event<> onAdHiding;

  float GetBannerHeight() const;
  // The nearest canvas above this element: pixels / screen height x the canvas's height; 0 without one.
  float PixelHeightToRectHeight(float bannerPixelHeight) const;
  float GetBannerHeightInCanvas() const { return PixelHeightToRectHeight(GetBannerHeight()); }
  void UpdateView();
  void ValueOnOnBannerShowingChanged(bool showing);
  int currentHeight() const { return _currentHeight; }

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { UpdateView(); }
  // A resized window that keeps the canvas's size (one landscape size to another) changes the band's
  // share of it without a change of dimensions.
  void LateUpdate(float /*dt*/) override { UpdateView(); }

 private:
  Routine IeUpdateFirstHeight();
  int _currentHeight = 0;  // last applied height in canvas units, rounded
  Subscription _bannerShowingChanged;
};

class BannerSizeView : public ComponentOf<BannerSizeView>, public IBoardRoom {
 public:
  IAdsManager* adsManager = nullptr;
  Transform* bannerPlaceHolder = nullptr;  // moved to the top edge of the banner band

  void Setup(Camera* cam);
  void UpdateView(Camera& cam);
  void RefreshView();
  static float ScreenDistanceToWorldDistance(const Camera& cam, float screenDistance);
  float GetBannerHeight() const { return adsManager ? adsManager->GetBannerHeightInPixels() : 0.f; }
  // The share of the camera's height under the marker (0 without a camera or a marker). The marker
  // follows the camera as it was drawn last first.
  float CoveredShareFromBottom() override;

 private:
  Routine IeUpdateView();
  Camera* _cam = nullptr;
};

}  // namespace onestroke
