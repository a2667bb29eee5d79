// The free-hint offer's view: a title, a line, the watch button and the close button.
#include "services/ads/PopupPlayAdForTakeHintFree.h"

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

FreeHintPopup BuildFreeHintPopup(Entity& layer, const PopupKit& kit) {
  PopupFrame f = BuildPopupFrame(layer, "PopupPlayAdForTakeHintFree", {920, 640}, "popups.freeHintTitle", kit);
  ui::Text* message = AddLabel(f.body->entity(), "Message", {0.5f, 0.5f}, {0, 60}, {780, 200}, 44, false,
                               UiColorRole::Text2, *f.painter);
  message->wrap = true;
  FreeHintPopup made;
  made.watchButton = AddTextButton(f.body->entity(), "WatchButton", "common.watchVideo", {0.5f, 0}, {0, 110},
                                   {460, 130}, kit, *f.painter);
  made.watchButton->entity().AddComponent<PopupCloseButton>();  // the video takes over from the offer
  made.popup = AttachPopup<PopupPlayAdForTakeHintFree>(f);
  made.popup->EventOnOpen.Subscribe([message] { message->text = TextLocalizeStore::Shared().GetText("popups.freeHintMessage"); });
  return made;
}

}  // namespace onestroke
