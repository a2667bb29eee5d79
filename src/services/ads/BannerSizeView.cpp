// The banner band on the canvas and the banner marker in the world.
#include "services/ads/BannerSizeView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace onestroke {

namespace {
// Halves go to the even neighbour (the default rounding mode).
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

// ---- BannerSizeViewUI ----

float BannerSizeViewUI::GetBannerHeight() const { return adsManager ? adsManager->GetBannerHeightInPixels() : 0.f; }

// Scales by the share of the screen: 150 pixels of a 2400-pixel screen on a canvas 1920 units high
// give 120.
float BannerSizeViewUI::PixelHeightToRectHeight(float bannerPixelHeight) const {
  const ui::Canvas* canvas = ui::CanvasOf(entity());
  if (!canvas || Screen::height() <= 0) return 0;
  return bannerPixelHeight / static_cast<float>(Screen::height()) * canvas->rectTransform().rect().height;
}

void BannerSizeViewUI::UpdateView() {
  const float h = GetBannerHeightInCanvas();
  const int r = RoundHalfEven(h);
  // This runs every frame from LateUpdate, so a height that rounds to the applied one causes no
  // new layout: 120.2 and 120.4 both count as 120.
  if (r == _currentHeight) return;
  // Stored before the resize, so a dimensions change that calls back into UpdateView finds nothing
  // left to do.
  _currentHeight = r;
  if (bannerRect) bannerRect->SetSizeWithCurrentAnchors(ui::Axis::Vertical, h);
}

void BannerSizeViewUI::ValueOnOnBannerShowingChanged(bool showing) {
  Log::Info(fmt::format("Banner Showing Changed: {}", showing ? "True" : "False"), this);
  UpdateView();
  if (showing)
    onAdShowing.Raise();
  else
    onAdHiding.Raise();
}

void BannerSizeViewUI::OnEnable() {
  ONESTROKE_CHECK(adsManager);
  _bannerShowingChanged =
      adsManager->OnBannerShowingChanged.Connect([this](bool showing) { ValueOnOnBannerShowingChanged(showing); });
  // The event reports only changes, so the present state is passed on by hand at each enable.
  ValueOnOnBannerShowingChanged(adsManager->BannerShowing());
  StartRoutine(IeUpdateFirstHeight());
  UpdateView();
}

void BannerSizeViewUI::OnDisable() { _bannerShowingChanged.Reset(); }

Routine BannerSizeViewUI::IeUpdateFirstHeight() {
  // Forgets the applied height, so a banner of the same height as before is applied again.
  _currentHeight = 0;
  while (RoundHalfEven(GetBannerHeightInCanvas()) == _currentHeight) co_await NextFrame();
  UpdateView();
}

// ---- BannerSizeView ----

void BannerSizeView::Setup(Camera* cam) {
  _cam = cam;
  // A null camera is still stored, which makes CoveredShareFromBottom return 0.
  if (!cam) return;
  UpdateView(*cam);
  StartRoutine(IeUpdateView());
}

// Subtracting the two points cancels the camera's position and leaves the scale: at orthographic
// size 5 on 2000 pixels, 200 pixels are 1 world unit.
float BannerSizeView::ScreenDistanceToWorldDistance(const Camera& cam, float screenDistance) {
  return cam.ScreenToWorldPoint({0, screenDistance, 0}).y - cam.ScreenToWorldPoint({0, 0, 0}).y;
}

void BannerSizeView::UpdateView(Camera& cam) {
  ONESTROKE_CHECK(bannerPlaceHolder);
  const Vec3 p = cam.entity().transform.WorldPosition();
  const float o = cam.orthographicSize;
  // Half the view height below the camera is the bottom edge, and the banner is added to it:
  // camera y 0, size 5 and a banner of 1 give -4.
  bannerPlaceHolder->SetWorldPosition({p.x, p.y - o + ScreenDistanceToWorldDistance(cam, GetBannerHeight()), 0});
}

float BannerSizeView::CoveredShareFromBottom() {
  if (!bannerPlaceHolder || !_cam || _cam->pixelHeight() <= 0) return 0;
  // Places the marker again first, since the camera may have moved or zoomed since the last
  // update.
  UpdateView(*_cam);
  const Vec3 top = _cam->WorldToScreenPoint(bannerPlaceHolder->WorldPosition());
  return std::clamp(top.y / static_cast<float>(_cam->pixelHeight()), 0.f, 1.f);
}

void BannerSizeView::RefreshView() {
  if (_cam)
    UpdateView(*_cam);
  else
    Log::Warning("Cannot Find Camera To Update View", this);
}

Routine BannerSizeView::IeUpdateView() {
  float old = GetBannerHeight();
  while (true) {
    const float x = GetBannerHeight();
    // Differences of up to one pixel are ignored.
    if (std::fabs(old - x) > 1) {
      old = x;
      RefreshView();
      // Polling ends once a change brings a real height; a change down to nothing is applied and
      // the wait goes on.
      if (x > 1) co_return;
    }
    co_await WaitSeconds(1);
  }
}

}  // namespace onestroke
