// Views of the services' popups.
#include "app/ServicePopups.h"

#include "app/GameRun.h"
#include "app/GameServices.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ingame/InGameScreens.h"
#include "services/sharing/PopupAskAppTracking.h"
#include "services/versionmove/PopupAskToNewVersion.h"
#include "widgets/common/InterfaceParts.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

// Builds the views of the version, tracking and rating prompts on the popup layer and connects
// their buttons. The first two follow one pattern: a frame supplies the body, painter and close
// button, the popup component is attached to it, and labels and buttons are then added to the body
// and handed to the popup or subscribed to its methods. The rating prompt's view is built
// elsewhere, and only its click is connected here, to the shared services.
void AddVersionPrompt(PopupContext& c) {
  PopupFrame f = BuildPopupFrame(c.layer, "PopupAskToNewVersion", {900, 760}, "popups.newVersionTitle", c.kit);
  auto* popup = AttachPopup<PopupAskToNewVersion>(f);
  ui::Text* message = AddLabel(f.body->entity(), "Message", {0.5f, 1}, {0, -150}, {780, 260}, 44, false,
                               UiColorRole::Text2, *f.painter);
  message->wrap = true;
  LocalizeLabel(*message, "popups.newVersionMessage");
  ui::Button* get = AddTextButton(f.body->entity(), "GetButton", "popups.newVersionGet", {0.5f, 0}, {0, 120},
                                  {460, 130}, c.kit, *f.painter);
  get->onClick.Subscribe([popup] { popup->OpenNewVersion(); });

  // The arrow glides from the left towards the button, fading as it goes, and starts again.
  Entity& body = f.body->entity();
  // Both marks keep the button's vertical offset of 120, so the path is level: 110 units, from x
  // -400 to x -290.
  popup->arrowPos1 = AddRect(body, "ArrowStart", {0.5f, 0}, {-400, 120}, {10, 10});
  popup->arrowPos2 = AddRect(body, "ArrowEnd", {0.5f, 0}, {-290, 120}, {10, 10});
  popup->arrowTF = AddRect(body, "Arrow", {0.5f, 0}, {-400, 120}, {90, 90});
  popup->arrow = popup->arrowTF->entity().AddComponent<ui::Image>();
  popup->arrow->sprite = IconSprite("icon_next");
  popup->arrow->preserveAspect = true;
  // The picture is decoration and must not catch presses meant for the controls around it.
  popup->arrow->raycastTarget = false;
  f.painter->Add(popup->arrow, UiColorRole::Text1);

  popup->btnClose = f.closeButton;
  // The frame may come without a close button, hence the check before subscribing.
  if (f.closeButton) f.closeButton->onClick.Subscribe([popup] { popup->ClosePopup(); });
}

void AddTrackingPrompt(PopupContext& c) {
  PopupFrame f = BuildPopupFrame(c.layer, "PopupAskAppTracking", {900, 700}, "tracking.askTitle", c.kit);
  auto* popup = AttachPopup<PopupAskAppTracking>(f);
  TextLocalizeStore& texts = TextLocalizeStore::Shared();
  // The popup keeps pointers to the shared store's texts, not copies, so those entries must
  // outlive it.
  popup->txtHelpAskTracking = &texts.Get("tracking.askMessage");
  popup->txtHelpAskTrackingBonusHint = &texts.Get("tracking.askMessageBonus");
  popup->bonusHintIfUserAllowAppTrackingIOS = &c.run.stores.values.bonusHintIfUserAllowAppTrackingIOS;
  ui::Text* message = AddLabel(f.body->entity(), "Message", {0.5f, 1}, {0, -140}, {780, 300}, 42, false,
                               UiColorRole::Text2, *f.painter);
  message->wrap = true;
  // This label has no text key of its own; its wording arrives through this event, so the
  // subscription must exist before the popup raises it.
  popup->descBonusHintIfAskTrackingEvent.Subscribe([message](const std::string& text) { message->text = text; });
  ui::Button* next = AddTextButton(f.body->entity(), "ContinueButton", "tracking.askContinue", {0.5f, 0}, {0, 120},
                                   {460, 130}, c.kit, *f.painter);
  next->onClick.Subscribe([popup] { popup->Close(); });
}

void AddRatePrompt(PopupContext& c) {
  PopupAskUserRateGame* prompt = BuildRatePrompt(c.layer, c.kit);
  GameServices* services = Engine::Current()->FindShared<GameServices>();
  // Without services the prompt is still built and stays on the layer, but its rate click is left
  // unconnected.
  if (!services) {
    Log::Warning("The rating prompt has no rating service", prompt);
    return;
  }
  prompt->rateClick.Subscribe([services] { services->rate.RateAndReview(); });
}

}  // namespace onestroke
