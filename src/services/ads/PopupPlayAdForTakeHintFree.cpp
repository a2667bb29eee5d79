// The free-hint offer's view: a title, a video icon, a line, the watch button and the close button.
#include "services/ads/PopupPlayAdForTakeHintFree.h"

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/common/InterfaceParts.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

// Assembles the free-hint popup from shared parts. The frame comes first, because its body and
// painter receive everything added after it, and the popup component is attached last. No click
// handler is attached to the watch button here, so the caller has to add one through the returned
// struct.
FreeHintPopup BuildFreeHintPopup(Entity& layer, const PopupKit& kit) {
  PopupFrame f = BuildPopupFrame(layer, "PopupPlayAdForTakeHintFree", {920, 640}, "popups.freeHintTitle", kit);
  auto* icon = AddRect(f.body->entity(), "Icon", {0.5f, 1}, {0, -30}, {130, 130})->entity().AddComponent<ui::Image>();
  icon->sprite = IconSprite("icon_video");
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  f.painter->Add(icon, UiColorRole::Text1);
  ui::Text* message = AddLabel(f.body->entity(), "Message", {0.5f, 0.5f}, {0, 30}, {780, 160}, 44, false,
                               UiColorRole::Text2, *f.painter);
  message->wrap = true;
  FreeHintPopup made;
  made.watchButton = AddTextButton(f.body->entity(), "WatchButton", "common.watchVideo", {0.5f, 0}, {0, 110},
                                   {460, 130}, kit, *f.painter);
  made.popup = AttachPopup<PopupPlayAdForTakeHintFree>(f);
  // The message stays unset until the first open and is read again from the text store at each
  // one. The handler holds a raw pointer to the label.
  made.popup->EventOnOpen.Subscribe([message] { message->text = TextLocalizeStore::Shared().GetText("popups.freeHintMessage"); });
  return made;
}

}  // namespace onestroke
