// The lift of a popup's panel above the banner band and the medium-rectangle ad: while an MREC is ready
// (and the network reachable) the panel moves up so that the 250 dp ad and the banner fit below it,
// and the MREC shows under the popup while it is open and the topmost popup (a popup opened over it,
// not lifted, would lie under the ad). The panel never reaches down over the ad, whatever its extra
// offset. A card whose height its PanelSizeLimit sets (a scrolling list) is shortened, down to half its
// height, to fit between the ad and the top; in a window too low even for that (a wide desktop window)
// the panel stays whole in the middle and no MREC shows under it. Put on the popup's view, beside the
// Popup.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/RectTransform.h"
#include "screens/popups/Popup.h"
#include "screens/popups/PopupLook.h"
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
  float extraOffset = 0;  // E, canvas units; a negative one moves the panel down only to the ad's top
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
  // Where the lifted panel goes: its middle, and its shortened height where it must be shorter.
  struct Place {
    float middle;
    std::optional<float> height;
  };
  bool _mrecUnder = false;  // the MREC was asked to show under this popup
  PanelSizeLimit* _limit = nullptr;  // the panel's height limit, where it has one
  float _ownMaxHeight = 0;           // the limit's own height, restored when the panel is not lifted
  // Puts the panel at `lifted` (in the middle, its own height, when none).
  void PlacePanel(std::optional<Place> lifted);
  bool MrecShowable() const;
  bool OnTop() const;  // no other popup of the layer shows above this one
  void OnPopupOpened();
  float PixelsPerUnit() const;  // screen pixels per canvas unit
  // The panel's lifted place in canvas units; none where the lifted panel would leave the screen.
  std::optional<Place> LiftedPosition() const;
  // Shows the MREC under the open popup while it is lifted, its panel `fits` over the ad and nothing
  // covers it; hides it otherwise.
  void ShowMrecWhereItFits(bool fits);
};

}  // namespace onestroke
