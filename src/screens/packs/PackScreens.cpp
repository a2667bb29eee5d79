// Pack list, locked-pack and pack-complete views.
#include "screens/packs/PackScreens.h"

#include "platform/core/Entity.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "widgets/common/InterfaceParts.h"

namespace onestroke {

namespace {

// Builds the pack popups in code: the list with its hidden tile template, two message cards and
// the closing screen. Each builder makes a standard frame, attaches its popup class, fills the
// body and stores the widgets and data in the popup's fields, through which the popup later works.
// The two message cards share MessageFrame, and icons go through AddIcon. Bindings, stores and the
// session are kept as plain pointers, so they must outlive the popups.
constexpr float kTileHeight = 180;
constexpr float kDailyHeight = 150;
constexpr float kListPadding = 40;  // the pack tiles' margin each side, and the button rows' on a narrow phone
constexpr Vec2 kMessagePanel{920, 700};

// The icon lets taps through to whatever lies under it, such as the tile's button. It gets no
// colour here; the caller adds it to a painter when it should follow the theme.
ui::Image* AddIcon(Entity& parent, const char* name, const char* icon, Vec2 anchor, Vec2 position, float size) {
  auto* image = AddRect(parent, name, anchor, position, {size, size})->entity().AddComponent<ui::Image>();
  image->sprite = IconSprite(icon);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// The tile template, hidden: a rounded card in the pack's pale colour with a strip in its full colour.
PackItemUI* BuildPackTile(Entity& parent, const PopupKit& kit, const PackListBindings& b) {
  ui::RectTransform* rect = AddRect(parent, "PackTemplate", {0.5f, 1}, {0, 0}, {900, kTileHeight});
  Entity& e = rect->entity();
  e.SetActive(false);
  auto* tile = e.AddComponent<PackItemUI>();
  auto* painter = e.AddComponent<UiColorPainter>();
  painter->colors = kit.colors;
  // Neither this card nor the strip is given to the painter: PackItemUI::RefreshUI colours both
  // from the pack's own hue, and a theme colour would compete with it.
  tile->bgItem = e.AddComponent<ui::Image>();
  tile->bgItem->sprite = RoundedPicture(900, static_cast<int>(kTileHeight), 36);
  // Needed on this same entity, because PackItemUI::OnEnable looks for its button there.
  AddKitButton(e, kit);
  ui::RectTransform* strip = AddRect(e, "Header", {0, 0.5f}, {18, 0}, {36, kTileHeight});
  // Stretched from the card's bottom to its top, so the zero height in sizeDelta means the full
  // height of the card. The x position of 18 is half the width of 36, which puts the strip flush
  // with the left edge.
  strip->anchorMin = {0, 0};
  strip->anchorMax = {0, 1};
  strip->sizeDelta = {36, 0};
  tile->imgHeaderItem = strip->entity().AddComponent<ui::Image>();
  tile->imgHeaderItem->sprite = RoundedPicture(36, static_cast<int>(kTileHeight), 18);
  tile->imgHeaderItem->raycastTarget = false;
  // The name ends before the completed mark; a long one is drawn smaller.
  tile->tvPack = AddLabel(e, "Name", {0, 0.5f}, {320, 0}, {480, 120}, 54, true, UiColorRole::Text1, *painter);
  tile->tvPack->alignment = ui::Alignment::MiddleLeft;
  tile->tvPack->wrap = false;
  tile->tvPack->minFontSize = 34;
  // On a tile 900 wide the name runs from 80 to 560, the mark or lock from 578 to 642 and this
  // text from 660 to 880. Widening one of them means moving its neighbours.
  tile->tvLevelPassed = AddLabel(e, "Progress", {1, 0.5f}, {-130, 0}, {220, 90}, 46, false, UiColorRole::Text2, *painter);
  tile->tvLevelPassed->alignment = ui::Alignment::MiddleRight;
  tile->tvLevelPassed->wrap = false;
  tile->imgLock = AddIcon(e, "Lock", "icon_lock", {1, 0.5f}, {-290, 0}, 64);  // where the completed mark goes
  painter->Add(tile->imgLock, UiColorRole::Text2);
  tile->imgPassedPack = AddIcon(e, "Completed", "icon_check", {1, 0.5f}, {-290, 0}, 64);
  painter->Add(tile->imgPassedPack, UiColorRole::Text1);
  // Set once on the template; PackItemUI::OnCloned does not touch these two, so the tiles read the
  // same stores.
  tile->_packsColorStore = b.colors;
  tile->levelScoreStore = b.scores;
  return tile;
}

// A message card: icon, text and one button that closes it.
PopupFrame MessageFrame(Entity& layer, const char* name, const char* titleKey, const char* icon,
                        const char* buttonKey, const PopupKit& kit, ui::Text*& message) {
  PopupFrame f = BuildPopupFrame(layer, name, kMessagePanel, titleKey, kit);
  ui::Image* picture = AddIcon(f.body->entity(), "Icon", icon, {0.5f, 1}, {0, -80}, 120);
  f.painter->Add(picture, UiColorRole::Text1);
  // Handed back through the reference parameter, so that each builder can store the label in its
  // own popup's field.
  message = AddLabel(f.body->entity(), "Message", {0.5f, 0.5f}, {0, 10}, {780, 220}, 44, false, UiColorRole::Text2,
                     *f.painter);
  message->wrap = true;
  ui::Button* ok = AddTextButton(f.body->entity(), "OkButton", buttonKey, {0.5f, 0}, {0, 110}, {460, 130}, kit,
                                 *f.painter);
  // Closing is all this button does; no click handler is attached here.
  ok->entity().AddComponent<PopupCloseButton>();
  return f;
}

}  // namespace

// Tiles ask for a colour by their index, so the order here is the order down the list. The store
// is returned by value while the bindings hold a pointer, so the caller must keep it somewhere
// that lasts.
PacksColorStore ShippedPackColors() {
  PacksColorStore store;
  store.colors = {Color::FromHex("#4C9AFF"), Color::FromHex("#FF7A59"), Color::FromHex("#2EC4B6"),
                  Color::FromHex("#B57BFF"), Color::FromHex("#FFB400"), Color::FromHex("#FF5C8A"),
                  Color::FromHex("#5BC96A")};
  return store;
}

PopupListPacks* BuildPackList(Entity& layer, const PopupKit& kit, const PackListBindings& b) {
  PopupFrame f = BuildPopupFrame(layer, "PopupListPacks", {0, 0}, "screens.packsTitle", kit);
  // As wide as its rows of buttons (900) and the list's padding: the pack tiles line up with the buttons.
  if (auto* limit = f.panel->entity().GetComponent<PanelSizeLimit>()) limit->maxSize.x = 900 + 2 * kListPadding;
  auto* popup = AttachPopup<PopupListPacks>(f);
  popup->gameViewInstance = b.session;
  popup->currentChallengeMonth = b.currentChallengeMonth;
  popup->currentChallengeDay = b.currentChallengeDay;

  // The row covers 10 to 160 under the body's top, and the list below starts at 150 + 40 = 190,
  // which leaves 30 between them.
  ui::RectTransform* dailyRow = AddRect(f.body->entity(), "DailyRow", {0.5f, 1}, {0, -kDailyHeight / 2 - 10},
                                        {900, kDailyHeight});
  // At full size the row needs 900 + 2 * 40 = 980; in less width it is scaled down as a whole,
  // icon and label included.
  dailyRow->entity().AddComponent<ScaleToFitWidth>()->margin = kListPadding;
  ui::Button* daily = AddTextButton(dailyRow->entity(), "DailyButton", "common.dailyChallenge", {0.5f, 0.5f}, {0, 0},
                                    {900, kDailyHeight}, kit, *f.painter);
  f.painter->Add(AddIcon(daily->entity(), "Icon", "icon_calendar", {0, 0.5f}, {90, 0}, 80), UiColorRole::Text1);
  // The icon is centred at 90 and 80 wide, so it ends at 130 and the label starts 20 after it.
  StartLabelAfterIcon(*daily, 150);
  // The handler holds the bare popup pointer; the button belongs to that popup's own frame.
  daily->onClick.Subscribe([popup] { popup->dailyChallengeTapClick(); });

  ScrollList list = BuildScrollList(f.body->entity(), kDailyHeight + 40);
  auto* stack = list.content->entity().AddComponent<ui::VerticalLayoutGroup>();
  // The same side margin as the daily row's, which keeps the tiles in line with the button.
  stack->padding = {kListPadding, kListPadding, 10, 40};
  stack->spacing = 28;
  stack->fitHeight = true;
  popup->containerTF = &list.content->entity();
  popup->scrollRect = list.scroll;
  // Placed in the body and not in the scrolled content, so the template takes no room among the
  // tiles.
  popup->packItemTemplate = BuildPackTile(f.body->entity(), kit, b);
  return popup;
}

PopupPackLocked* BuildPackLocked(Entity& layer, const PopupKit& kit, const PopuPackLockedStore& store) {
  ui::Text* message = nullptr;
  // MessageFrame sets message, so the label may be stored in the popup only after this call.
  PopupFrame f = MessageFrame(layer, "PopupPackLocked", "popups.packLockedTitle", "icon_lock", "common.ok", kit, message);
  auto* popup = AttachPopup<PopupPackLocked>(f);
  // These two hold text keys, not wording; textContent is the label for the popup's message.
  popup->txtContentData = "popups.packLockedMessage";
  popup->txtContentFurtherData = "popups.packLockedFurtherMessage";
  popup->textContent = message;
  // Keeps the address of the caller's store, so a temporary must not be passed.
  popup->popuPackLockedStore = &store;
  return popup;
}

PopupPassAllLevelPack* BuildPackComplete(Entity& layer, const PopupKit& kit, const GameViewInstance& session) {
  ui::Text* message = nullptr;
  PopupFrame f = MessageFrame(layer, "PopupPassAllLevelPack", "popups.packCompleteTitle", "icon_cup",
                              "popups.packCompleteNext", kit, message);
  auto* popup = AttachPopup<PopupPassAllLevelPack>(f);
  popup->txtDesData = "popups.packCompleteMessage";
  popup->txtDes = message;
  // The session is read through this pointer, not copied, so it must live as long as the popup.
  popup->gameViewInstance = &session;
  return popup;
}

PopupGameComplete* BuildGameComplete(Entity& layer, const PopupKit& kit) {
  PopupFrame f = BuildPopupFrame(layer, "PopupGameComplete", {900, 1000}, "popups.gameCompleteTitle", kit);
  auto* popup = AttachPopup<PopupGameComplete>(f);
  // The icon covers 20 to 160 under the body's top and the totals 200 to 480, while the buttons
  // are measured from the bottom: 45 to 175 and 195 to 325. A shorter panel brings the two groups
  // together.
  f.painter->Add(AddIcon(f.body->entity(), "Icon", "icon_cup", {0.5f, 1}, {0, -90}, 140), UiColorRole::Text1);
  popup->totals = AddLabel(f.body->entity(), "Message", {0.5f, 1}, {0, -340}, {780, 280}, 44, false,
                           UiColorRole::Text2, *f.painter);
  popup->totals->wrap = true;
  popup->totalsData = "popups.gameCompleteMessage";
  ui::Button* daily = AddTextButton(f.body->entity(), "DailyButton", "common.dailyChallenge", {0.5f, 0}, {0, 260},
                                    {600, 130}, kit, *f.painter);
  daily->onClick.Subscribe([popup] { popup->dailyChallengeTapClick(); });
  ui::Button* again = AddTextButton(f.body->entity(), "PlayAgainButton", "popups.gameCompletePlayAgain", {0.5f, 0},
                                    {0, 110}, {600, 130}, kit, *f.painter);
  // Carries only the closing component; unlike the daily button it has no handler of its own.
  again->entity().AddComponent<PopupCloseButton>();
  return popup;
}

}  // namespace onestroke
