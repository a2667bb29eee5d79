// The lift of a popup's panel above the banner band and the medium-rectangle ad: while an MREC is ready
// (and the network reachable) the panel moves up so that the 250 dp ad and the banner fit below it,
// and the MREC shows under the popup while it is open. In a window too low for both (a wide desktop
// window) the panel stays whole in the middle and no MREC shows under it. Put on the popup's view,
// beside the Popup.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/RectTransform.h"
#include "screens/popups/Popup.h"
#include "services/ads/AdsController.h"

namespace onestroke {

// The panel's vertical position while lifted, all in pixels: H the panel's height, W the screen's
// width, S the safe area's height, M the margin in dp, E the extra offset.
float MrecLiftPosition(float panelHeight, float screenWidth, float safeAreaHeight, float marginDp, float extraOffset);

class PopupMrecLift : public ComponentOf<PopupMrecLift> {
 public:
  Popup* popup = nullptr;
  ui::RectTransform* bgPopupTF = nullptr;  // the panel
  AdsController* adsController = nullptr;
  float marginDp = 25;    // M
  float extraOffset = 0;  // E, canvas units
  // Optional: the panel's content (a scrolling list) that a lift leaving the panel's bottom over the ad
  // (a negative extra offset) raises off that part, so that no row sits under the ad.
  ui::RectTransform* keptClearTF = nullptr;
  bool isMrecAdShowed = false;

  void RequiredBindings(BindingCheck& check) const override;
  void Awake() override;
  void OnDestroy() override;
  void OnDisable() override;
  void FixedUpdate(float dt) override;
  void Update(float dt) override;
  void AdjustHeightPaddingMrec();

 private:
  Subscription _popupOpened;
  bool _mrecUnder = false;  // the MREC was asked to show under this popup
  Vec2 _keptClearPosition, _keptClearSize;  // where the content sits unraised
  // Puts the panel at `lifted` (in the middle when none) and keeps its content clear of the ad.
  void PlacePanel(std::optional<float> lifted);
  // Raises the kept-clear content by `covered` canvas units off the panel's bottom.
  void KeepClearOfTheAd(float covered);
  bool MrecShowable() const;
  void OnPopupOpened();
  float PixelsPerUnit() const;  // screen pixels per canvas unit
  // The panel's lifted position in canvas units; none where the lifted panel would leave the screen.
  std::optional<float> LiftedPosition() const;
  // Shows the MREC under the open popup where the lifted panel `fits` over it, and hides it elsewhere.
  void ShowMrecWhereItFits(bool fits);
};

}  // namespace onestroke
