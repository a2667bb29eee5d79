// The developers' test panel: buttons that drive the ads, the popups and the remote settings by hand
// and log what they did. Only development builds (and the scenario tool) put it on the play screen.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "screens/popups/Popup.h"
#include "screens/popups/PopupLook.h"

namespace onestroke {

class AdsController;
class IAdNetwork;
class GameViewInstance;
class ToastEvent;
struct ViewAutoShowAdsInstance;

class DevTest : public ComponentOf<DevTest> {
 public:
  AdsController* adsController = nullptr;
  IAdNetwork* adNetwork = nullptr;  // its mediation debugger
  ViewAutoShowAdsInstance* viewAutoShowAds = nullptr;  // the holder of the countdown before an automatic ad
  GameViewInstance* session = nullptr;  // its current pack is the one `GetPackShowInfo` lists
  ToastEvent* toastEvent = nullptr;
  Event<> showPopupEvent;
  Event<> hidePopupEvent;
  Event<> showTrackingPromptEvent;  // the tracking prompt, which this platform never opens by itself

  void ShowViewAutoAds();
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowMediationDebugger();
  void showPopup() { showPopupEvent.Raise(); }
  void hidePopup() { hidePopupEvent.Raise(); }
  void showTrackingPrompt() { showTrackingPromptEvent.Raise(); }
  void remoteConfigTest();
  void GetPackShowInfo();
};

// The panel over the play screen that holds the buttons (F12 on the desktop).
class PopupDevTest : public ComponentOf<PopupDevTest, Popup> {};

// Builds the panel under the popup layer, its buttons bound to a DevTest on the panel.
DevTest* BuildDevTestPanel(Entity& layer, const PopupKit& kit);

}  // namespace onestroke
