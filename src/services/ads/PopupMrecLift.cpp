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
constexpr float kMrecBandOverBannerDp = 15;  // the margin M that puts the panel's bottom on the MREC's top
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
  _limit = bgPopupTF->entity().GetComponent<PanelSizeLimit>();
  if (_limit && _limit->maxSize.y <= 0) _limit = nullptr;  // it leaves the height alone
  if (_limit) _ownMaxHeight = _limit->maxSize.y;
  _popupOpened = popup->EventOnOpen.Connect([this] { OnPopupOpened(); });
}

void PopupMrecLift::OnDestroy() { _popupOpened.Reset(); }

bool PopupMrecLift::MrecShowable() const {
  return adsController->MrecReady() && MyUtil::internetConnected();
}

bool PopupMrecLift::OnTop() const {
  const Entity* layer = entity().Parent();
  if (!layer) return true;
  const int at = entity().SiblingIndex();
  for (const auto& sibling : layer->Children()) {
    if (sibling->SiblingIndex() <= at || !sibling->activeSelf()) continue;
    if (const Popup* other = sibling->GetComponent<Popup>(); other && other->Showing()) return false;
  }
  return true;
}

void PopupMrecLift::OnPopupOpened() {
  isMrecAdShowed = MrecShowable();
  const std::optional<Place> lifted = LiftedPosition();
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
  const std::optional<Place> lifted = LiftedPosition();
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

std::optional<PopupMrecLift::Place> PopupMrecLift::LiftedPosition() const {
  // The formula works in screen pixels; the panel sits in canvas units (the same on a 1080-wide
  // reference screen), so the pixel terms are converted and the extra offset stays in canvas units.
  // The panel never reaches over the ad: a negative extra offset stops where its bottom meets the ad's top.
  const float pixelsPerUnit = PixelsPerUnit();
  const ui::RectTransform* room = bgPopupTF->entity().Parent() ? ui::RectOf(*bgPopupTF->entity().Parent()) : nullptr;
  const float roomHeight = room ? room->rect().height : 0.f;
  // The card's own height: what its limit gives it in this room (it may be shortened just now).
  const float height = _limit ? std::min(roomHeight - 2 * _limit->margin, _ownMaxHeight) : bgPopupTF->rect().height;
  auto position = [&](float margin) {
    return MrecLiftPosition(height * pixelsPerUnit, static_cast<float>(Screen::width()), Screen::safeArea().height,
                            margin, 0) / pixelsPerUnit;
  };
  // The formula measures from the screen's middle; the rooms around the panel may stand higher (the
  // popups' room over the banner): each stretched room's middle is its anchored position above its parent's.
  float roomRaised = 0;
  for (const Entity* e = bgPopupTF->entity().Parent(); e && !e->GetComponent<ui::Canvas>(); e = e->Parent())
    if (const ui::RectTransform* rect = ui::RectOf(*e)) roomRaised += rect->anchoredPosition.y;
  const float lifted = std::max(position(marginDp) + extraOffset, position(kMrecBandOverBannerDp)) - roomRaised;
  if (!room || lifted + height / 2 <= roomHeight / 2) return Place{lifted, std::nullopt};
  // Too tall for the room above the ad: a card with a height limit is shortened from its top, down to
  // half its height; a window too low even for that (a wide desktop window) keeps the panel whole.
  const float bottom = lifted - height / 2;
  const float shortened = roomHeight / 2 - (_limit ? _limit->margin : 0.f) - bottom;
  if (!_limit || shortened < height / 2) return std::nullopt;
  return Place{bottom + shortened / 2, shortened};
}

void PopupMrecLift::AdjustHeightPaddingMrec() { PlacePanel(isMrecAdShowed ? LiftedPosition() : std::nullopt); }

void PopupMrecLift::PlacePanel(std::optional<Place> lifted) {
  bgPopupTF->anchoredPosition.y = lifted ? lifted->middle : 0.f;
  if (!_limit) return;
  _limit->maxSize.y = lifted && lifted->height ? *lifted->height : _ownMaxHeight;
  bgPopupTF->sizeDelta.y = std::min(bgPopupTF->sizeDelta.y, _limit->maxSize.y);  // at once, not a frame late
}

void PopupMrecLift::ShowMrecWhereItFits(bool fits) {
  const bool show = isMrecAdShowed && fits && OnTop();
  if (show == _mrecUnder) return;
  _mrecUnder = show;
  if (show)
    adsController->ShowMrec();
  else
    adsController->HideMrec();
}

}  // namespace onestroke
