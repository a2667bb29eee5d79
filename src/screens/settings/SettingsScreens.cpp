// Theme picker and settings views.
#include "screens/settings/SettingsScreens.h"

#include "platform/core/Entity.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "widgets/common/InterfaceParts.h"
#include "widgets/common/SwitchView.h"

namespace onestroke {

namespace {

// Builds the theme picker and the settings popup as trees of entities under a layer. Both builders
// start from BuildPopupFrame, attach their popup class, fix the panel's height and fill a scroll
// list from the bindings. The helpers make one kind of part each, and the row and chip helpers
// hand back the button, label or ring through reference parameters so that the caller can wire
// them. Parts in interface colours are added to a UiColorPainter, while the accent and the switch
// knob's white are set directly.
constexpr Color kAccent{0.2f, 0.74f, 0.45f, 1};  // a switch that is on, the mark of the choice in use
constexpr float kRowHeight = 150;
constexpr float kSettingsHeight = 1300;  // the panel, also when lifted over the medium-rectangle ad
constexpr Vec2 kThemeTile{280, 300};
constexpr Vec2 kLanguageChip{290, 110};
constexpr float kRing = 8;  // width of the choice mark around a tile or a chip

ui::Image* AddPicture(Entity& parent, const char* name, const Sprite& sprite, Vec2 anchor, Vec2 position, Vec2 size) {
  auto* image = AddRect(parent, name, anchor, position, size)->entity().AddComponent<ui::Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  // The picture takes no touches itself, so it does not get in the way of the button it sits on.
  image->raycastTarget = false;
  return image;
}

ui::Image* AddIcon(Entity& parent, const char* icon, Vec2 anchor, Vec2 position, float size, UiColorPainter& painter) {
  ui::Image* image = AddPicture(parent, "Icon", IconSprite(icon), anchor,
                                position, {size, size});
  painter.Add(image, UiColorRole::Text1);
  return image;
}

// The mark of the choice in use: an accent ring the size of `size` around a card in the card colour.
Entity* AddChoiceRing(Entity& parent, Vec2 size, float corner, UiColorPainter& painter) {
  ui::RectTransform* mark = AddRect(parent, "InUse", {0.5f, 0.5f}, {0, 0}, size);
  // Anchors at the parent's corners with a zero sizeDelta make the ring fill its parent. `size`
  // then matters for the rounded pictures and the inner card.
  mark->anchorMin = {0, 0};
  mark->anchorMax = {1, 1};
  mark->sizeDelta = {0, 0};
  auto* ring = mark->entity().AddComponent<ui::Image>();
  ring->sprite = RoundedPicture(static_cast<int>(size.x), static_cast<int>(size.y), corner);
  ring->color = kAccent;
  ring->raycastTarget = false;
  // The inner card is kRing smaller on every side and in its corner radius, so the ring is equally
  // wide all round: a 280 x 300 tile with corner 44 gets a 264 x 284 card with corner 36, and a
  // 290 x 110 chip with corner 55 gets 274 x 94 with corner 47.
  ui::Image* inner = AddPicture(mark->entity(), "Inner",
                                RoundedPicture(static_cast<int>(size.x - 2 * kRing), static_cast<int>(size.y - 2 * kRing),
                                               corner - kRing),
                                {0.5f, 0.5f}, {0, 0}, {size.x - 2 * kRing, size.y - 2 * kRing});
  // AddPicture turned this on; the card has to fill its rectangle exactly or the ring would look
  // uneven.
  inner->preserveAspect = false;
  painter.Add(inner, UiColorRole::CircleBkg);
  return &mark->entity();
}

// The tile template, hidden: the thumbnail on a card, an accent ring and "In use" on the theme in use.
ThemeDotItemUI* BuildThemeTile(Entity& parent, const PopupKit& kit) {
  ui::RectTransform* rect = AddRect(parent, "ThemeTemplate", {0.5f, 1}, {0, 0}, kThemeTile);
  Entity& e = rect->entity();
  // Made inactive before the tile component is added: ThemeDotItemUI::OnEnable uses `button`
  // without a check, and the button is set further down.
  e.SetActive(false);
  auto* tile = e.AddComponent<ThemeDotItemUI>();
  auto& painter = *e.AddComponent<UiColorPainter>();  // each copy paints its own parts
  painter.colors = kit.colors;
  auto* card = e.AddComponent<ui::Image>();
  card->sprite = RoundedPicture(static_cast<int>(kThemeTile.x), static_cast<int>(kThemeTile.y), 44);
  painter.Add(card, UiColorRole::CircleBkg);
  tile->button = AddKitButton(e, kit);
  tile->viewActive = AddChoiceRing(e, kThemeTile, 44, painter);
  ui::Text* inUse = AddLabel(*tile->viewActive, "Label", {0.5f, 0}, {0, 44}, {kThemeTile.x - 30, 50}, 34, true,
                             UiColorRole::Text1, painter);
  inUse->wrap = false;
  LocalizeLabel(*inUse, "screens.themeInUse");
  // Empty and without size, as a theme not in use has no mark of its own. The tile still needs it:
  // it is a required binding, and Setup fills in the thumbnail and marks only when the required
  // ones are there.
  tile->viewInActive = &AddRect(e, "NotInUse", {0.5f, 0.5f}, {0, 0}, {0, 0})->entity();
  // Added after the mark, so the thumbnail is drawn over the mark's inner card, which would
  // otherwise cover it. Lifted by 28, it reaches down to 57 below the tile's centre, while the "In
  // use" label's box begins 81 below it. The sprite stays empty until Setup.
  tile->BgSpr = AddPicture(e, "Thumbnail", Sprite(), {0.5f, 0.5f}, {0, 28}, {170, 170});
  return tile;
}

// A row card across the list: its label on the left, after an icon.
Entity& AddRow(Entity& list, const char* name, const char* icon, const char* textKey, const PopupKit& kit,
               UiColorPainter& painter, ui::Button*& button, ui::Text*& label, ui::Image** iconImage = nullptr) {
  ui::RectTransform* rect = AddRect(list, name, {0.5f, 1}, {0, 0}, {0, kRowHeight});
  rect->entity().AddComponent<ui::Image>()->color = Color::Clear();  // the whole card takes the tap
  for (ui::Image* piece : AddRoundedFill(*rect, 40)) painter.Add(piece, UiColorRole::CircleBkg);
  button = AddKitButton(rect->entity(), kit);
  // Centred 85 from the left and 72 wide, the icon ends at 121, clear of the label that starts at
  // 170.
  ui::Image* shown = AddIcon(rect->entity(), icon, {0, 0.5f}, {85, 0}, 72, painter);
  if (iconImage) *iconImage = shown;
  // Between the icon and the switch or chevron; a long label takes two lines, drawn smaller where a
  // word alone is wider than the row ("конфиденциальности").
  constexpr float kLabelLeft = 170, kLabelRight = 230;
  // With the anchors stretched below, the negative width means the row's width less 400, and the
  // offset of -30 moves the centre to the left. In a row 900 wide the label is 500 wide with its
  // centre at 420, so it runs from 170 to 670 and leaves 230 free at the right.
  label = AddLabel(rect->entity(), "Label", {0, 0.5f}, {(kLabelLeft - kLabelRight) / 2, 0},
                   {-(kLabelLeft + kLabelRight), kRowHeight - 16}, 46, false, UiColorRole::Text1, painter);
  ui::RectTransform* labelRect = ui::RectOf(label->entity());
  // AddLabel was given a single anchor point at the left edge; without this stretch the negative
  // width would not follow the row.
  labelRect->anchorMin = {0, 0.5f};
  labelRect->anchorMax = {1, 0.5f};
  label->alignment = ui::Alignment::MiddleLeft;
  label->wrap = true;
  label->minFontSize = 32;
  LocalizeLabel(*label, textKey);
  return rect->entity();
}

// A row whose whole card toggles a saved flag, with the switch at its right; `iconOff`, when given, is
// its icon while the flag is off.
PopupSetting::SwitchRow AddSwitchRow(Entity& list, const char* name, const char* key, const char* icon,
                                     const char* iconOff, const char* textKey, IValueRef<bool>* value,
                                     const PopupKit& kit, UiColorPainter& painter) {
  ui::Button* button = nullptr;
  ui::Text* label = nullptr;
  ui::Image* iconImage = nullptr;
  Entity& row = AddRow(list, name, icon, textKey, kit, painter, button, label, &iconImage);
  constexpr Vec2 kTrack{150, 86};
  constexpr float kKnob = 70;
  // The track's right edge is 40 from the row's edge and its left edge 190 from it, inside the 230
  // the label leaves free.
  ui::RectTransform* track = AddRect(row, "Track", {1, 0.5f}, {-40 - kTrack.x / 2, 0}, kTrack);
  auto* switchView = row.AddComponent<SwitchView>();
  switchView->bgSwitch = track->entity().AddComponent<ui::Image>();
  switchView->bgSwitch->sprite = RoundedPicture(static_cast<int>(kTrack.x), static_cast<int>(kTrack.y), kTrack.y / 2);
  switchView->bgSwitch->raycastTarget = false;
  ui::Image* knob = AddPicture(track->entity(), "Knob", RoundedPicture(static_cast<int>(kKnob), static_cast<int>(kKnob), kKnob / 2),
                               {0.5f, 0.5f}, {0, 0}, {kKnob, kKnob});
  knob->color = Color::White();
  switchView->dotSwitch = ui::RectOf(knob->entity());
  // Half the difference of the track's sides, (150 - 86) / 2 = 32. At that offset the 70 wide knob
  // ends 67 from the track's centre, 8 short of its end, the same 8 it has above and below.
  const float travel = (kTrack.x - kTrack.y) / 2;
  switchView->PosLeft = {-travel, 0};
  switchView->PosRight = {travel, 0};
  switchView->bgColorSwitchOn = kAccent;
  // This is the button on the row's card, not one on the track, which is why a tap anywhere on the
  // row toggles the flag.
  switchView->button = button;
  switchView->boolObject = value;
  // Without an off icon the switch view is given no icon at all, so the row keeps the one AddRow
  // put there in both states.
  if (iconOff) {
    switchView->icon = iconImage;
    switchView->iconOn = IconSprite(icon);
    switchView->iconOff = IconSprite(iconOff);
  }
  return {key, switchView, label};
}

// A row that opens something, with a chevron at its right; none without an action.
void AddActionRow(Entity& list, const char* name, const char* icon, const char* textKey,
                  const std::function<void()>& action, const PopupKit& kit, UiColorPainter& painter,
                  PopupSetting& popup) {
  if (!action) return;
  ui::Button* button = nullptr;
  ui::Text* label = nullptr;
  Entity& row = AddRow(list, name, icon, textKey, kit, painter, button, label);
  // 56 wide and centred 80 from the right edge, the chevron also stays within the 230 kept free of
  // the label.
  AddIcon(row, "icon_next", {1, 0.5f}, {-80, 0}, 56, painter);
  button->onClick.Subscribe(action);
  popup.actionRows.push_back(&row);
}

// A header and a grid of chips under it, as many a line as the list is wide.
Entity& AddChipGrid(Entity& list, const char* header, const char* headerKey, const char* name, UiColorPainter& painter) {
  ui::Text* label = AddLabel(list, header, {0.5f, 1}, {0, 0}, {0, 90}, 40, true, UiColorRole::Text2, painter);
  // Text at the bottom of its 90 units puts the header close to its own chips and away from the
  // row above.
  label->alignment = ui::Alignment::LowerLeft;
  LocalizeLabel(*label, headerKey);
  // The height starts at one line of chips; fitHeight lets it follow the number of lines, which
  // depends on the width and the count of chips.
  ui::RectTransform* gridRect = AddRect(list, name, {0.5f, 1}, {0, 0}, {0, kLanguageChip.y});
  auto* grid = gridRect->entity().AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = kLanguageChip;
  // In a width of 920, three chips fit on a line, as 3 * 290 + 2 * 20 = 910; a fourth would need
  // 1220.
  grid->spacing = {20, 20};
  grid->childAlignment = ui::Alignment::UpperCenter;
  grid->fitHeight = true;
  return gridRect->entity();
}

// One chip of a grid: a button with the choice ring (returned in `ring`) and its label.
ui::Text* AddChip(Entity& grid, const std::string& name, float fontSize, const PopupKit& kit, UiColorPainter& painter,
                  ui::Button*& button, Entity*& ring) {
  // Half the height, 55, makes the chip's ends fully round.
  const float corner = kLanguageChip.y / 2;
  ui::RectTransform* chip = AddRect(grid, name.c_str(), {0, 1}, {0, 0}, kLanguageChip);
  auto* back = chip->entity().AddComponent<ui::Image>();
  back->sprite = RoundedPicture(static_cast<int>(kLanguageChip.x), static_cast<int>(kLanguageChip.y), corner);
  painter.Add(back, UiColorRole::CircleBkg);
  button = AddKitButton(chip->entity(), kit);
  // The ring goes in before the label: its inner card covers the chip's middle and would hide the
  // text of the chosen chip if it were drawn later.
  ring = AddChoiceRing(chip->entity(), kLanguageChip, corner, painter);
  ui::Text* label = AddLabel(chip->entity(), "Text", {0.5f, 0.5f}, {0, 0}, {kLanguageChip.x - 30, 80}, fontSize, false,
                             UiColorRole::Text1, painter);
  label->wrap = false;
  return label;
}

// The language buttons, each by its own name.
void AddLanguageChooser(Entity& list, const std::vector<LanguageChoice>& languages, const PopupKit& kit,
                        UiColorPainter& painter, PopupSetting& popup) {
  Entity& grid = AddChipGrid(list, "LanguageHeader", "settings.language", "Languages", painter);
  for (const LanguageChoice& choice : languages) {
    ui::Button* button = nullptr;
    Entity* ring = nullptr;
    ui::Text* label = AddChip(grid, "Language:" + std::string(LanguageName(choice.language)), 38, kit, painter,
                              button, ring);
    // AddChip returns the label, so the chip, which also carries the button, is reached as the
    // label's parent.
    auto* item = label->entity().Parent()->AddComponent<LanguageItemUI>();
    item->language = choice.language;
    item->button = button;
    item->viewActive = ring;
    // A long name ("Bahasa Indonesia") takes two lines before it is drawn much smaller.
    label->wrap = true;
    label->minFontSize = 26;
    // Raised from AddChip's 80 to 94, which gives the second line room and keeps 8 units free at
    // the top and bottom of the chip.
    ui::RectOf(label->entity())->sizeDelta.y = kLanguageChip.y - 16;
    label->text = choice.ownName;
    // PopupSetting::ShownLanguage takes this list as the languages on offer. A chip left out of it
    // would never be marked, and its language would count as one that is not shipped.
    popup.languageItems.push_back(item);
  }
}

// The three text sizes side by side, each named in its own size.
void AddTextSizeChooser(Entity& list, IValueRef<int>* textSize, const PopupKit& kit, UiColorPainter& painter,
                        PopupSetting& popup) {
  Entity& grid = AddChipGrid(list, "TextSizeHeader", "access.textSize", "TextSizes", painter);
  // The order here counts: the position becomes the item's size number, so Normal is 0, Large is 1
  // and Larger is 2. A new entry put between two of them would shift the numbers after it.
  const struct {
    const char *name, *textKey;
    float fontSize;
  } sizes[] = {{"TextSize:Normal", "access.textNormal", 34}, {"TextSize:Large", "access.textLarge", 39},
               {"TextSize:Larger", "access.textLarger", 44}};
  int index = 0;
  for (const auto& size : sizes) {
    ui::Button* button = nullptr;
    Entity* ring = nullptr;
    ui::Text* label = AddChip(grid, size.name, size.fontSize, kit, painter, button, ring);
    auto* item = label->entity().Parent()->AddComponent<TextSizeItemUI>();
    item->size = index++;
    item->textSize = textSize;
    item->button = button;
    item->viewActive = ring;
    // AddChip turned wrapping off, so a long translation stays on one line and may shrink to 24.
    label->minFontSize = 24;
    LocalizeLabel(*label, size.textKey);
    popup.textSizeItems.push_back(item);
  }
}

}  // namespace

PopupThemeDots* BuildThemePicker(Entity& layer, const PopupKit& kit, const ThemePickerBindings& b) {
  // A size of 0 on both axes asks for a panel stretched over the safe area; the width stays so,
  // and the height is replaced below.
  PopupFrame f = BuildPopupFrame(layer, "PopupThemeDots", {0, 0}, "screens.themesTitle", kit);
  auto* popup = AttachPopup<PopupThemeDots>(f);
  // 2 * 300 + 300 = 900, in place of the class's default of 1200.
  popup->defaultHeightPopUp = 2 * kThemeTile.y + 300;  // two lines of tiles under the title
  if (auto* limit = f.panel->entity().GetComponent<PanelSizeLimit>()) limit->maxSize = {1000, popup->defaultHeightPopUp};
  // With both vertical anchors in the middle, sizeDelta.y is the panel's height itself and not a
  // difference from its parent's. ShowListTheme relies on this when it writes defaultHeightPopUp
  // there after a fill.
  f.panel->anchorMin.y = f.panel->anchorMax.y = 0.5f;
  f.panel->sizeDelta.y = popup->defaultHeightPopUp;
  popup->_levelColorStore = b.colors;
  popup->_themeDotStore = b.themes;
  popup->currentIndexThemeDot = b.currentIndexThemeDot;

  ScrollList list = BuildScrollList(f.body->entity(), 10);
  auto* grid = list.content->entity().AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = kThemeTile;
  // Three tiles take 3 * 280 + 2 * 30 = 900, which fits a panel at its limit of 1000; a fourth
  // would need 1210.
  grid->spacing = {30, 30};
  grid->padding = {30, 30, 20, 30};
  grid->childAlignment = ui::Alignment::UpperCenter;
  grid->fitHeight = true;
  popup->containerTF = &list.content->entity();
  // The template sits in the body, beside the scroll list and not in its content, so it stays
  // outside the grid that lays out the copies.
  popup->itemTemplate = BuildThemeTile(f.body->entity(), kit);
  return popup;
}

PopupSetting* BuildSettings(Entity& layer, const PopupKit& kit, const SettingsBindings& b) {
  PopupFrame f = BuildPopupFrame(layer, "PopupSetting", {0, 0}, "common.settings", kit);
  auto* popup = AttachPopup<PopupSetting>(f);
  // The limit still gives way to a low parent: at 1200 units high, with the limit's default margin
  // of 40, the panel is held to 1120 and the list scrolls.
  if (auto* limit = f.panel->entity().GetComponent<PanelSizeLimit>()) limit->maxSize = {1000, kSettingsHeight};
  // As in the theme picker, this turns sizeDelta.y into a plain height.
  f.panel->anchorMin.y = f.panel->anchorMax.y = 0.5f;
  f.panel->sizeDelta.y = kSettingsHeight;

  ScrollList list = BuildScrollList(f.body->entity(), 0);
  auto* stack = list.content->entity().AddComponent<ui::VerticalLayoutGroup>();
  stack->padding = {40, 40, 10, 40};
  stack->spacing = 20;
  stack->fitHeight = true;
  Entity& rows = list.content->entity();
  // The viewport, which stays in place, and not the content that moves inside it.
  popup->scrollViewTF = &list.viewport->entity();

  // One painter serves these rows, since they are built once here and not copied from a template
  // like the theme tiles.
  UiColorPainter& painter = *f.painter;
  struct Switch {
    const char *name, *key, *icon, *iconOff, *textKey;
    IValueRef<bool>* value;
  };
  // The order is the order on screen and in popup->switches. A null off icon leaves the row with
  // one icon for both states.
  const Switch switches[] = {
      {"SoundSwitch", "sound", "icon_sound", "icon_sound_off", "settings.sound", b.sound},
      {"MusicSwitch", "music", "icon_music", "icon_music_off", "settings.music", b.music},
      {"VibrationSwitch", "vibration", "icon_vibrate", "icon_vibrate_off", "settings.vibration", b.vibration},
      {"DarkModeSwitch", "darkMode", "icon_moon", nullptr, "settings.darkMode", b.darkMode},
      {"RemindersSwitch", "reminders", "icon_calendar", nullptr, "settings.reminders", b.reminders},
  };
  // Seeing and moving: after the language, their own group.
  const Switch accessSwitches[] = {
      {"ReducedMotionSwitch", "reducedMotion", "icon_motion", nullptr, "access.reducedMotion", b.reducedMotion},
      {"ColorBlindSwitch", "colorBlind", "icon_contrast", nullptr, "access.colorBlind", b.colorBlind},
  };
  for (const Switch& s : switches)
    popup->switches.push_back(AddSwitchRow(rows, s.name, s.key, s.icon, s.iconOff, s.textKey, s.value, kit, painter));
  AddLanguageChooser(rows, b.languages, kit, painter, *popup);
  AddTextSizeChooser(rows, b.textSize, kit, painter, *popup);
  // These go to the end of the same vector, so reducedMotion and colorBlind follow the five
  // switches above at indices 5 and 6, although the two choosers stand between them on screen.
  for (const Switch& s : accessSwitches)
    popup->switches.push_back(AddSwitchRow(rows, s.name, s.key, s.icon, s.iconOff, s.textKey, s.value, kit, painter));
  // An empty entry in the stack: 20 of spacing, its own 10 and 20 more put 50 units between the
  // last switch and the first action row, where other rows are 20 apart.
  AddRect(rows, "Gap", {0.5f, 1}, {0, 0}, {0, 10});
  // An action left unset drops its row, so actionRows can hold fewer than five and an index into
  // it does not stand for a fixed row.
  AddActionRow(rows, "ThemesRow", "icon_palette", "common.themes", b.openThemes, kit, painter, *popup);
  AddActionRow(rows, "StatisticsRow", "icon_stats", "statistics.title", b.openStatistics, kit, painter, *popup);
  AddActionRow(rows, "PrivacyRow", "icon_lock", "settings.privacy", b.openPrivacy, kit, painter, *popup);
  AddActionRow(rows, "RateRow", "icon_star", "settings.rateGame", b.rate, kit, painter, *popup);
  AddActionRow(rows, "ShareRow", "icon_share", "settings.shareGame", b.share, kit, painter, *popup);
  return popup;
}

}  // namespace onestroke
