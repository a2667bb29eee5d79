// Safe-area rectangle, top strip, wide-screen canvas scaling and the loading indicator.
#include "widgets/common/ScreenFitViews.h"

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace onestroke {

namespace {
// Fits the interface to the screen: one view moves its anchors onto the safe area, another sizes
// and colours a strip over the gap above it, a third switches the canvas scaler on wide screens,
// and the last runs a loading indicator. The safe-area view checks the screen again every frame,
// while the strip is measured once in Start and the scaler is set once in Awake. The indicator is
// driven through SetLoading, which its own Update also calls when the time runs out.
constexpr float kSafeSizeTolerance = 0.01f;  // pixels
constexpr float kTopStripOverlap = 24;       // pixels the strip reaches below the safe area's top
constexpr float kTabletRatio = 1.4f;         // height / width at or below which a screen counts as wide
}  // namespace

void SafeAreaView::Refresh() {
  const Rect safe = Screen::safeArea();
  const Vec2 size{safe.width, safe.height};
  // Runs every frame, so the anchors are written only after the size has really changed.
  if (Vec2::Distance(size, _lastSafeSize) <= kSafeSizeTolerance) return;
  _lastSafeSize = size;
  auto* rect = ui::RectOf(entity());
  if (!rect) return;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Anchors are fractions of the screen: on a 1000 x 2000 screen with a safe area at y 100 and
  // height 1800, they run from 0.05 to 0.95 vertically.
  rect->anchorMin = {safe.x / w, safe.y / h};
  rect->anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
}

void ViewTopSafeArea::Start() {
  const Rect safe = Screen::safeArea();
  // The gap above the safe area plus the overlap: with a height of 2000 and a safe top at 1900,
  // this is 100 + 24 = 124.
  const float height = static_cast<float>(Screen::height()) - (safe.y + safe.height) + kTopStripOverlap;
  if (auto* rect = ui::RectOf(imgTopBar->entity())) {
    rect->SetSizeWithCurrentAnchors(ui::Axis::Vertical, height);
    rect->anchoredPosition = {0, -height / 2};
  }
  RefreshUI();
}

void ViewTopSafeArea::OnEnable() {
  if (colorChange) _colorChanged = colorChange->OnDataChanged().Connect([this](Color) { RefreshUI(); });
}

// The subscription's callback captures this view, so it is held only while the view is enabled.
void ViewTopSafeArea::OnDisable() { _colorChanged.Reset(); }

void ViewTopSafeArea::RefreshUI() {
  ONESTROKE_CHECK(imgTopBar);
  imgTopBar->color = colorChange ? colorChange->Value() : color;
}

void ViewTopSafeArea::OnCloned(const CloneMap& map) { imgTopBar = map.Remap(imgTopBar); }

bool ResponsiveHandleCanvas::isIpadTablet() {
  // 2048 / 1536 is about 1.33 and counts as wide; 1920 / 1080 is about 1.78 and does not.
  // Landscape screens, with a ratio below 1, count as wide too.
  return static_cast<float>(Screen::height()) / static_cast<float>(Screen::width()) <= kTabletRatio;
}

void ResponsiveHandleCanvas::Awake() {
  if (!_canvasScaler) return;
  _canvasScaler->followHeightUpToRatio = kTabletRatio;
  _canvasScaler->landscapeReferenceResolution = kLandscapeReference;
}

void ResponsiveHandleCanvas::OnCloned(const CloneMap& map) { _canvasScaler = map.Remap(_canvasScaler); }

void LoadingView::SetLoading(bool isLoading) {
  isLoadingStatus = isLoading;
  if (isLoading) {
    // Each show restarts the count, so the time-out runs from the latest call.
    timeLoading = 0;
    entity().SetActive(true);
    LoadingEventShow.Raise();
  } else {
    entity().SetActive(false);
    LoadingEventHide.Raise();
  }
}

void LoadingView::RefreshLoadingView() {
  if (isLoadingViewNow) SetLoading(isLoadingViewNow->Value());
}

void LoadingView::Update(float dt) {
  timeLoading += dt;
  if (timeLoading < timeOut) {
    if (rectComponent) rectComponent->transform.localRotation -= rotateSpeed * dt;
  } else if (isLoadingStatus) {
    // Goes through SetLoading so that a time-out raises the hide event just like an ordinary hide.
    SetLoading(false);
  }
}

}  // namespace onestroke
