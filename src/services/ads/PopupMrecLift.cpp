// Lifting a popup's panel over the MREC, and the MREC under the open popup.
#include "services/ads/PopupMrecLift.h"

#include <algorithm>
#include <optional>

#include "platform/core/Entity.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "widgets/common/MyUtil.h"

namespace onestroke {

namespace {
constexpr float kBannerDpPer320Dp = 50;  // a standard banner: 50 dp high per 320 dp of width
constexpr float kMrecHeightDp = 250;
constexpr float kMrecBandOverBannerDp = 15;  // the MREC's bottom edge over the banner's height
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
  if (keptClearTF) {
    _keptClearPosition = keptClearTF->anchoredPosition;
    _keptClearSize = keptClearTF->sizeDelta;
  }
  _popupOpened = popup->EventOnOpen.Connect([this] { OnPopupOpened(); });
}

void PopupMrecLift::OnDestroy() { _popupOpened.Reset(); }

bool PopupMrecLift::MrecShowable() const {
  return adsController->MrecReady() && MyUtil::internetConnected();
}

void PopupMrecLift::OnPopupOpened() {
  isMrecAdShowed = MrecShowable();
  const std::optional<float> lifted = LiftedPosition();
  PlacePanel(isMrecAdShowed ? lifted : std::nullopt);
  _mrecUnder = false;
  ShowMrecWhereItFits(lifted.has_value());
}

void PopupMrecLift::OnDisable() {
  adsController->HideMrec();  // the popup closed
  _mrecUnder = false;
}

void PopupMrecLift::Update(float /*dt*/) {
  // The lift is measured on the screen: a window that changes its size places the panel again (before
  // the ad network lays its ads out, late in the frame).
  const std::optional<float> lifted = LiftedPosition();
  if (isMrecAdShowed) PlacePanel(lifted);
  ShowMrecWhereItFits(lifted.has_value());
}

void PopupMrecLift::FixedUpdate(float /*dt*/) {
  if (isMrecAdShowed) return;  // once lifted, it stays lifted until the next open
  isMrecAdShowed = MrecShowable();
  AdjustHeightPaddingMrec();
}

float PopupMrecLift::PixelsPerUnit() const {
  const ui::Canvas* canvas = ui::CanvasOf(entity());
  return canvas ? canvas->scaleFactor() : 1.f;
}

std::optional<float> PopupMrecLift::LiftedPosition() const {
  // The formula works in screen pixels; the panel sits in canvas units (the same on a 1080-wide
  // reference screen), so the pixel terms are converted and the extra offset stays in canvas units.
  const float pixelsPerUnit = PixelsPerUnit();
  const float height = bgPopupTF->rect().height;
  const float lifted = MrecLiftPosition(height * pixelsPerUnit, static_cast<float>(Screen::width()),
                                        Screen::safeArea().height, marginDp, 0) / pixelsPerUnit + extraOffset;
  // A window too low for the panel above the ad (a wide desktop window) keeps the panel whole instead.
  const ui::RectTransform* room = bgPopupTF->entity().Parent() ? ui::RectOf(*bgPopupTF->entity().Parent()) : nullptr;
  if (room && lifted + height / 2 > room->rect().height / 2) return std::nullopt;
  return lifted;
}

void PopupMrecLift::AdjustHeightPaddingMrec() { PlacePanel(isMrecAdShowed ? LiftedPosition() : std::nullopt); }

void PopupMrecLift::PlacePanel(std::optional<float> lifted) {
  bgPopupTF->anchoredPosition.y = lifted.value_or(0);
  if (!keptClearTF) return;
  // The ad's top edge stands 15 dp over the margin the formula gives the panel (the MREC's own band),
  // so a margin M below 15 dp or a negative extra offset leaves the panel's bottom over the ad.
  const float pixelsPerUnit = PixelsPerUnit();
  const float covered = MyUtil::dpToPixel(kMrecBandOverBannerDp - marginDp) / pixelsPerUnit - extraOffset;
  KeepClearOfTheAd(lifted ? std::max(0.f, covered) : 0.f);
}

void PopupMrecLift::KeepClearOfTheAd(float covered) {
  keptClearTF->anchoredPosition = _keptClearPosition + Vec2{0, covered / 2};
  keptClearTF->sizeDelta = _keptClearSize - Vec2{0, covered};
}

void PopupMrecLift::ShowMrecWhereItFits(bool fits) {
  if (fits == _mrecUnder) return;
  _mrecUnder = fits;
  if (fits)
    adsController->ShowMrec();
  else
    adsController->HideMrec();
}

}  // namespace onestroke
