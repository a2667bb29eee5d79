// The standard popup view and its colours.
#include "screens/popups/PopupLook.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "widgets/common/InterfaceParts.h"
#include "widgets/common/ScreenFitViews.h"
#include "widgets/localization/TextLocalize.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

namespace {

// Builds the standard popup view as a tree of entities: a backdrop, a safe-area rect, the panel,
// and on it the title, the close button and an empty body for the caller to fill. The builders
// register graphics with a UiColorPainter under a colour role, and its Refresh applies the roles'
// current colours. Small components then work on the finished view: two fit sizes to the parent in
// LateUpdate, and one makes the close button close the popup it sits in.
constexpr float kBackdropAlpha = 0.55f;
constexpr float kMargin = 40;        // between a stretched panel and the safe area's edge
constexpr float kTitleHeight = 170;  // the card's title band
constexpr float kCloseSize = 120;
constexpr float kSmallestTitle = 34;       // canvas units a long title may shrink to
constexpr float kSmallestButtonText = 28;  // the same for a button's label

}  // namespace

// The role is the index into the array; a role with no value wired gives white.
Color UiColors::Get(UiColorRole role) const {
  const IValueRef<Color>* value = roles[static_cast<size_t>(role)];
  return value ? value->Value() : Color::White();
}

void UiColorPainter::Refresh() {
  // The paint's alpha multiplies the role's own: a colour with alpha 0.8 and a paint of 0.5 is
  // drawn at 0.4.
  for (const Paint& p : paints)
    if (p.graphic) p.graphic->color = colors.Get(p.role).WithAlpha(colors.Get(p.role).a * p.alpha);
}

// Without this a copy's Refresh would recolour the graphics of the view it was copied from.
void UiColorPainter::OnCloned(const CloneMap& map) {
  for (Paint& p : paints) p.graphic = map.Remap(p.graphic);
}

// The button and its helper must share one entity, because the helper looks for its button there.
// The list of behaviours is copied, but the assets it points to are shared.
ui::Button* AddKitButton(Entity& entity, const PopupKit& kit) {
  auto* button = entity.AddComponent<ui::Button>();
  button->disabledColor = Color::White().WithAlpha(0.5f);
  entity.AddComponent<ButtonTemplateHelper>()->elements = kit.buttonElements;
  return button;
}

ui::Text* AddLabel(Entity& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
                   bool bold, UiColorRole role, UiColorPainter& painter) {
  auto* text = AddRect(parent, name, anchor, position, size)->entity().AddComponent<ui::Text>();
  text->fontSize = fontSize;
  text->bold = bold;
  text->alignment = ui::Alignment::MiddleCenter;
  painter.Add(text, role);
  return text;
}

void LocalizeLabel(ui::Text& label, const std::string& textKey) {
  auto* localize = label.entity().AddComponent<TextLocalize>();
  // Keeps a pointer to the store's own entry, so that entry must stay in place for as long as the
  // label uses it.
  localize->data = &TextLocalizeStore::Shared().Get(textKey);
  localize->label = &label;
}

ui::Button* AddTextButton(Entity& parent, const char* name, const std::string& textKey, Vec2 anchor, Vec2 position,
                          Vec2 size, const PopupKit& kit, UiColorPainter& painter) {
  ui::Button* button = AddLabelButton(parent, name, TextLocalizeStore::Shared().GetText(textKey), anchor, position,
                                      size, kit, painter);
  // Finds the label by the child name "Text" that AddLabelButton gives it; renaming it there would
  // leave the button without a localiser.
  if (Entity* label = button->entity().FindChild("Text"))
    if (auto* text = label->GetComponent<ui::Text>()) LocalizeLabel(*text, textKey);
  return button;
}

// The label's width leaves 0.3 of the height free at each end: a 400 by 100 button has a label 400
// - 60 = 340 wide.
ui::Button* AddLabelButton(Entity& parent, const char* name, const std::string& text, Vec2 anchor, Vec2 position,
                           Vec2 size, const PopupKit& kit, UiColorPainter& painter) {
  ui::RectTransform* rect = AddRect(parent, name, anchor, position, size);
  auto* back = rect->entity().AddComponent<ui::Image>();
  back->sprite = RoundedPicture(static_cast<int>(size.x), static_cast<int>(size.y), size.y / 2);
  painter.Add(back, UiColorRole::CircleBkg);
  ui::Button* button = AddKitButton(rect->entity(), kit);
  // The label keeps clear of the rounded ends; a long translation is drawn smaller to stay inside.
  ui::Text* label = AddLabel(rect->entity(), "Text", {0.5f, 0.5f}, {0, 0}, {size.x - size.y * 0.6f, size.y}, 44, true,
                             UiColorRole::Text1, painter);
  label->text = text;
  label->wrap = false;
  label->minFontSize = kSmallestButtonText;
  return button;
}

// Makes the label run from `left`, measured from the button's left edge, to the usual right end.
// For a 400 by 100 button and a left of 120, the right end is 370, the width 250 and the centre
// 245 - 200 = 45 right of the middle, where the label is anchored.
void StartLabelAfterIcon(ui::Button& button, float left) {
  const ui::RectTransform* rect = ui::RectOf(button.entity());
  Entity* label = button.entity().FindChild("Text");
  if (!rect || !label) return;
  const Vec2 size = rect->sizeDelta;
  const float right = size.x - size.y * 0.3f;  // the label's right end, off the rounded end
  ui::RectTransform* labelRect = ui::RectOf(*label);
  labelRect->sizeDelta.x = right - left;
  labelRect->anchoredPosition.x = (left + right) / 2 - size.x / 2;
}

// A panel width or height of 0 or less asks for that side to be stretched. An empty title key
// leaves the title blank and without a localiser, for the caller to set.
PopupFrame BuildPopupFrame(Entity& layer, const std::string& name, Vec2 panelSize, const std::string& titleKey,
                           const PopupKit& kit) {
  PopupFrame f;
  f.view = layer.CreateChild(name);
  auto* viewRect = f.view->AddComponent<ui::RectTransform>();
  viewRect->anchorMin = {0, 0};
  viewRect->anchorMax = {1, 1};
  viewRect->sizeDelta = {0, 0};
  auto* backdrop = f.view->AddComponent<ui::Image>();  // takes every touch: nothing reaches the board
  backdrop->color = Color(0, 0, 0, kBackdropAlpha);
  f.group = f.view->AddComponent<ui::CanvasGroup>();
  f.painter = f.view->AddComponent<UiColorPainter>();
  f.painter->colors = kit.colors;

  ui::RectTransform* safe = AddCoveringRect(*f.view, "SafeArea");
  safe->entity().AddComponent<SafeAreaView>();
  const bool stretchX = panelSize.x <= 0, stretchY = panelSize.y <= 0;
  f.panel = AddRect(safe->entity(), "Panel", {0.5f, 0.5f}, {0, 0}, panelSize);
  // Leaves the width to PanelSizeLimit, which sets it only while its maxSize.x is above 0.
  if (stretchX) f.panel->entity().AddComponent<PanelSizeLimit>()->margin = kMargin;
  if (stretchY) {
    f.panel->anchorMin.y = 0;
    f.panel->anchorMax.y = 1;
    // With the anchors on the safe area's bottom and top, sizeDelta is the difference from its
    // height: 1900 gives a panel of 1820.
    f.panel->sizeDelta.y = -2 * kMargin;
  }
  // The fill comes in pieces, and each needs registering or part of the card would miss the dialog
  // colour.
  for (ui::Image* piece : AddRoundedFill(*f.panel, 64)) f.painter->Add(piece, UiColorRole::BackgDialog);

  f.title = AddLabel(f.panel->entity(), "Title", {0.5f, 1}, {0, -kTitleHeight / 2}, {0, kTitleHeight}, 58, true,
                     UiColorRole::Text1, *f.painter);
  ui::RectTransform* titleRect = ui::RectOf(f.title->entity());
  titleRect->anchorMin = {0, 1};
  titleRect->anchorMax = {1, 1};
  // Leaves 160 units free at each side: the close button reaches 150 in from the edge, so 10
  // remain between them. Both sides give way equally to keep the title centred.
  titleRect->sizeDelta = {-2 * (kCloseSize + 40), kTitleHeight};
  // A long title takes two lines, drawn smaller if it must, and stays clear of the close button.
  f.title->minFontSize = kSmallestTitle;
  if (!titleKey.empty()) {
    f.title->text = TextLocalizeStore::Shared().GetText(titleKey);
    LocalizeLabel(*f.title, titleKey);
  }

  f.closeButton = AddTitleButton(*f.panel, "CloseButton", "icon_close", false, kit, *f.painter);
  f.closeButton->entity().AddComponent<PopupCloseButton>();

  // Covers the panel below the title band: shorter by the band's height and moved down by half of
  // it. In a panel 1000 tall the body is 830 tall with its centre 85 below the middle, so its
  // bottom meets the panel's.
  f.body = AddRect(f.panel->entity(), "Body", {0.5f, 0.5f}, {0, -kTitleHeight / 2}, {0, -kTitleHeight});
  f.body->anchorMin = {0, 0};
  f.body->anchorMax = {1, 1};
  return f;
}

// `top` is the space kept free above the list. In a parent 1000 tall with a top of 100, the
// viewport is 864 tall and its centre 32 below the middle, which leaves 100 above and 36 below.
// The content starts with no height, so whoever fills it must also size it.
ScrollList BuildScrollList(Entity& parent, float top) {
  ScrollList list;
  constexpr float kBottomInset = 36;  // clear of the card's rounded corners
  list.viewport = AddRect(parent, "Viewport", {0.5f, 0.5f}, {0, (kBottomInset - top) / 2}, {0, -top - kBottomInset});
  list.viewport->anchorMin = {0, 0};
  list.viewport->anchorMax = {1, 1};
  list.viewport->entity().AddComponent<ui::Image>()->color = Color(0, 0, 0, 0);  // catches drags on the gaps
  list.viewport->entity().AddComponent<ui::RectMask>();
  list.content = AddRect(list.viewport->entity(), "Content", {0.5f, 1}, {0, 0}, {0, 0});
  list.content->anchorMin = {0, 1};
  list.content->anchorMax = {1, 1};
  // With the pivot on the top edge, the content grows downwards and its first row stays in place.
  list.content->pivot = {0.5f, 1};
  list.scroll = list.viewport->entity().AddComponent<ui::ScrollRect>();
  list.scroll->content = list.content;
  list.scroll->horizontal = false;
  return list;
}

// Limits only the axes whose maxSize is above 0. With a margin of 40 and a limit of 900, a parent
// 1080 wide gives 900 and one 800 wide gives 720; running each frame, it follows a resized window.
void PanelSizeLimit::LateUpdate(float /*dt*/) {
  ui::RectTransform* rect = ui::RectOf(entity());
  ui::RectTransform* parent = rect ? rect->parentRect() : nullptr;
  if (!parent) return;
  if (maxSize.x > 0) {
    // Bringing both anchors to the middle makes sizeDelta the whole width instead of a difference
    // from the parent's.
    rect->anchorMin.x = rect->anchorMax.x = 0.5f;
    rect->sizeDelta.x = std::min(parent->size().x - 2 * margin, maxSize.x);
  }
  if (maxSize.y > 0) {
    rect->anchorMin.y = rect->anchorMax.y = 0.5f;
    rect->sizeDelta.y = std::min(parent->size().y - 2 * margin, maxSize.y);
  }
}

// Shrinks but never enlarges: with a margin of 40, a rect 1000 wide in a parent 880 wide is drawn
// at 0.8.
void ScaleToFitWidth::LateUpdate(float /*dt*/) {
  ui::RectTransform* rect = ui::RectOf(entity());
  ui::RectTransform* parent = rect ? rect->parentRect() : nullptr;
  // A rect with no width yet is left alone, since the width is the divisor below.
  if (!parent || rect->size().x <= 0) return;
  const float scale = std::clamp((parent->size().x - 2 * margin) / rect->size().x, 0.1f, 1.f);
  entity().transform.localScale = {scale, scale};
}

ui::Button* AddTitleButton(ui::RectTransform& panel, const char* name, const char* icon, bool left, const PopupKit& kit,
                           UiColorPainter& painter) {
  // Centres the disc 90 units in from the panel's side, which leaves 30 between the edge and the
  // disc.
  const float x = kCloseSize / 2 + 30;
  ui::RectTransform* rect = AddRect(panel.entity(), name, {left ? 0.f : 1.f, 1}, {left ? x : -x, -kTitleHeight / 2},
                                    {kCloseSize, kCloseSize});
  auto* disc = rect->entity().AddComponent<ui::Image>();
  disc->sprite = RoundedPicture(160, 160, 80);
  painter.Add(disc, UiColorRole::CircleBkg);
  ui::Button* button = AddKitButton(rect->entity(), kit);
  ui::RectTransform* iconRect = AddRect(rect->entity(), "Icon", {0.5f, 0.5f}, {0, 0}, {kCloseSize * 0.45f, kCloseSize * 0.45f});
  auto* picture = iconRect->entity().AddComponent<ui::Image>();
  picture->sprite = IconSprite(icon);
  picture->preserveAspect = true;
  // The icon takes no touch itself, so a press on it lands on the disc that carries the button.
  picture->raycastTarget = false;
  painter.Add(picture, UiColorRole::Text1);
  return button;
}

void PopupCloseButton::OnEnable() {
  auto* button = entity().GetComponent<ui::Button>();
  if (!button) {
    Log::Warning("PopupCloseButton without a button", this);
    return;
  }
  // Connected on enable and dropped on disable, so a view shown again does not close through an
  // older connection as well.
  _clicked = button->onClick.Connect([this] {
    // Looked up at each click, from this entity upwards, so the nearest popup closes and needs no
    // wiring. Close hides the view, which disables this component and drops this very connection,
    // so the handler returns straight after it.
    for (Entity* e = &entity(); e; e = e->Parent())
      if (auto* popup = e->GetComponent<Popup>()) return popup->Close();
  });
}

void PopupCloseButton::OnDisable() { _clicked.Reset(); }

}  // namespace onestroke
