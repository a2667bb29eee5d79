// The free-hint reward: what the rewarded-ad button's events do.
#include "app/HintReward.h"

#include "app/GameAds.h"
#include "app/GameRun.h"
#include "platform/ui/Button.h"
#include "widgets/common/MyUtil.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

// Turns an entity into the free-hint button: a finished video raises the saved hint count, while
// an ad that fails to open only shows a toast.
ButtonReward* AddHintRewardButton(Entity& entity, GameRun& run, GameAds& ads) {
  auto* reward = entity.AddComponent<ButtonReward>();
  reward->_adsController = &ads.controller;
  GameRun* r = &run;
  // With 0 hints left the count becomes 1; the handler keeps a pointer to the run, which must
  // outlive the button.
  reward->onRewardSuccess.Subscribe([r] {
    r->stores.values.hintCount.SetValue(r->stores.values.hintCount.Value() + 1);
    r->toasts.InvokeEventShowToast(TextLocalizeStore::Shared().GetText("common.hintAdded"));
  });
  reward->onRewardFailedOpen.Subscribe([r] {
    const char* why = MyUtil::internetConnected() ? "common.adNotReady" : "common.noInternet";
    r->toasts.InvokeEventShowToast(TextLocalizeStore::Shared().GetText(why));
  });
  // On an entity without a ui::Button, nothing here starts the ad.
  if (auto* button = entity.GetComponent<ui::Button>()) button->onClick.Subscribe([reward] { reward->ShowReward(); });
  return reward;
}

}  // namespace onestroke
