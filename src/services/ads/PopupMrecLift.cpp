// Lifting a popup's panel over the MREC, and the MREC under the open popup.
#include "services/ads/PopupMrecLift.h"

#include "platform/core/Entity.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "widgets/common/MyUtil.h"

namespace onestroke {

namespace {
constexpr float kBannerDpPer320Dp = 50;  // a standard banner: 50 dp high per 320 dp of width
constexpr float kMrecHeightDp = 250;
}  // namespace

float MrecLiftPosition(float H, float W, float S, float M, float E) {
  const float D = MyUtil::dpToPixel(W / MyUtil::dpToPixel(320) * kBannerDpPer320Dp + kMrecHeightDp + M);
  return H * 0.5f + D - S * 0.5f + E;
}

void PopupMrecLift::RequiredBindings(BindingCheck& check) const {
  check(popup, "popup");
  check(bgPopupTF, "bgPopupTF");
  check(adsController, "adsController");
}

void PopupMrecLift::Awake() {
  _popupOpened = popup->EventOnOpen.Connect([this] { OnPopupOpened(); });
}

void PopupMrecLift::OnDestroy() { _popupOpened.Reset(); }

bool PopupMrecLift::MrecShowable() const {
  return adsController->MrecReady() && MyUtil::internetConnected();
}

void PopupMrecLift::OnPopupOpened() {
  isMrecAdShowed = MrecShowable();
  AdjustHeightPaddingMrec();
  adsController->ShowMrec();
}

void PopupMrecLift::OnDisable() {
  adsController->HideMrec();  // the popup closed
}

void PopupMrecLift::LateUpdate(float /*dt*/) {
  // The lift is measured on the screen: a window that changes its size places the panel again.
  if (isMrecAdShowed) AdjustHeightPaddingMrec();
}

void PopupMrecLift::FixedUpdate(float /*dt*/) {
  if (isMrecAdShowed) return;  // once lifted, it stays lifted until the next open
  isMrecAdShowed = MrecShowable();
  AdjustHeightPaddingMrec();
}

void PopupMrecLift::AdjustHeightPaddingMrec() {
  if (!isMrecAdShowed) {
    bgPopupTF->anchoredPosition.y = 0;
    return;
  }
  // The formula works in screen pixels; the panel sits in canvas units (the same on a 1080-wide
  // reference screen), so the pixel terms are converted and the extra offset stays in canvas units.
  const ui::Canvas* canvas = ui::CanvasOf(entity());
  const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.f;
  const float H = bgPopupTF->rect().height * pixelsPerUnit;
  const float lifted = MrecLiftPosition(H, static_cast<float>(Screen::width()), Screen::safeArea().height, marginDp, 0);
  bgPopupTF->anchoredPosition.y = lifted / pixelsPerUnit + extraOffset;
}

}  // namespace onestroke
