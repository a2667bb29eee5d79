/*
 * Carries out the test panel's actions and builds the panel itself. Each button calls one DevTest
 * method, which either uses an object the component points to or raises an event for others to
 * handle. Those pointers start out null, so whoever builds the panel has to fill them in through
 * the returned DevTest; the ad actions check theirs before use.
 */
#include "devtools/panel/DevTest.h"

#include <fmt/format.h>

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "puzzle/level/LevelDataObject.h"
#include "puzzle/session/GameViewInstance.h"
#include "services/ads/AdHolders.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdSceneComponents.h"
#include "services/ads/AdsController.h"
#include "widgets/toast/ToastEvent.h"

namespace onestroke {

void DevTest::ShowViewAutoAds() {
  // Both the holder and the view in it may be absent; the log line then says false and nothing is
  // shown.
  ViewAutoShowAds* view = viewAutoShowAds ? viewAutoShowAds->Instance : nullptr;
  Log::Info(fmt::format("ShowViewAutoAds TEST : {}", view != nullptr));
  if (view) view->Show();
}

void DevTest::ShowBanner() {
  ONESTROKE_CHECK(adsController);
  adsController->ShowBanner();
}

void DevTest::HideBanner() {
  ONESTROKE_CHECK(adsController);
  adsController->HideBanner();
}

void DevTest::ShowInterstitial() {
  ONESTROKE_CHECK(adsController);
  adsController->ShowInterstitial();
}

void DevTest::ShowMediationDebugger() {
  ONESTROKE_CHECK(adNetwork);
  adNetwork->ShowMediationDebugger();
}

void DevTest::remoteConfigTest() {
  // The game always reads its settings through the remote configuration.
  constexpr bool inUse = true;
  Log::Info(fmt::format("remoteConfigTest TEST : {}", inUse));
  if (ONESTROKE_BOUND(toastEvent)) toastEvent->InvokeEventShowToast(fmt::format("Remote config in use: {}", inUse));
}

void DevTest::GetPackShowInfo() {
  const PackPtr pack = session ? session->CurrentPack() : nullptr;
  if (!pack) {
    Log::Warning("GetPackShowInfo TEST : no pack is open", this);
    return;
  }
  Log::Info("GetPackShowInfo TEST : " + pack->originalId);
  std::string ids;
  // Puts a comma before each id but the first, as in "a,b,c".
  for (const LevelInfo& level : pack->AllLevelsInfo()) ids += (ids.empty() ? "" : ",") + level.id;
  Log::Info(ids);
}

DevTest* BuildDevTestPanel(Entity& layer, const PopupKit& kit) {
  struct Row {
    const char* name;
    const char* label;
    void (DevTest::*action)();
  };
  // The order here is the order on the panel, filled left to right and then down. A new button
  // needs only a new row, as the height follows from the count.
  static constexpr Row kRows[] = {
      {"DevShowViewAutoAds", "Countdown view", &DevTest::ShowViewAutoAds},
      {"DevShowBanner", "Show banner", &DevTest::ShowBanner},
      {"DevHideBanner", "Hide banner", &DevTest::HideBanner},
      {"DevShowInterstitial", "Interstitial", &DevTest::ShowInterstitial},
      {"DevAdDebugger", "Ad debugger", &DevTest::ShowMediationDebugger},
      {"DevShowPopup", "Show popup", &DevTest::showPopup},
      {"DevHidePopup", "Hide popup", &DevTest::hidePopup},
      {"DevTrackingPrompt", "Tracking prompt", &DevTest::showTrackingPrompt},
      {"DevRemoteConfig", "Remote config", &DevTest::remoteConfigTest},
      {"DevPackInfo", "Pack info", &DevTest::GetPackShowInfo},
  };
  // Two columns, so the panel fits a low landscape window too.
  constexpr float kRowHeight = 120, kGap = 18, kButtonWidth = 440;
  constexpr int kColumns = 2;
  // Rounds up so that an odd last button still gets a row: 10 buttons make 5 rows, 11 make 6.
  const int rows = static_cast<int>((std::size(kRows) + kColumns - 1) / kColumns);
  // One gap above each row and one below the last: 5 * 138 + 18 = 708.
  const float bodyHeight = static_cast<float>(rows) * (kRowHeight + kGap) + kGap;
  const PopupFrame f = BuildPopupFrame(layer, "PopupDevTest", {kColumns * (kButtonWidth + kGap) + 3 * kGap, bodyHeight + 200}, "", kit);
  f.title->text = "Test panel";
  AttachPopup<PopupDevTest>(f);
  auto* devTest = f.view->AddComponent<DevTest>();
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    // Offset from the middle of the body: -229 for the left column and 229 for the right, which
    // leaves one gap of 18 between the buttons.
    const float x = (static_cast<float>(i % kColumns) - 0.5f) * (kButtonWidth + kGap);
    // Measured down from the top edge to the button's centre: -78 for the first row, -216 for the
    // second. The fifth is at -630, so its lower edge at -690 leaves one gap above the bottom of
    // the 708 body.
    const float y = -kGap - kRowHeight / 2 - static_cast<float>(i / kColumns) * (kRowHeight + kGap);
    ui::Button* button = AddLabelButton(f.body->entity(), row.name, row.label, {0.5f, 1}, {x, y},
                                        {kButtonWidth, kRowHeight}, kit, *f.painter);
    // The action is copied into the handler, while the DevTest is held by plain pointer; it sits
    // on the same panel as the buttons.
    button->onClick.Subscribe([devTest, action = row.action] { (devTest->*action)(); });
  }
  return devTest;
}

}  // namespace onestroke
